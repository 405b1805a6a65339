#include "ui/services/cltCursor.h"

namespace {

const char16_t* const kCursorFiles[cltCursor::kKinds] = {
    u"Cursor/cursor_Hide.cur",
    u"Cursor/cursor_normal.cur",
    u"Cursor/cursor_click.cur",
    u"Cursor/cursor_click_x.cur",
    u"Cursor/cursorani_attack.ani",
    u"Cursor/cursorani_grab.ani",
    u"Cursor/cursorani_gate.ani",
    u"Cursor/cursorani_npc.ani",
    u"Cursor/cursorani_hammer.ani",
    u"Cursor/cursorani_farm.ani",
    u"Cursor/cursorani_smatk.ani",
    u"Cursor/cursorani_wait.ani",
    u"Cursor/cursorani_battlemove.ico",
    u"Cursor/Up.cur",
    u"Cursor/Down.Cur",
    u"Cursor/UpRight.cur",
    u"Cursor/Downright.cur",
    u"Cursor/upleft.cur",
    u"Cursor/downleft.cur",
    u"Cursor/right.cur",
    u"Cursor/left.cur",
    u"Cursor/cursorani_furniture.ani",
    u"Cursor/cursorani_sitting.ani",
    u"Cursor/cursorani_sleeping.ani",
    u"Cursor/cursorani_dinnerparty.ani",
    u"Cursor/TBS_GETON.ani",
    u"Cursor/cursorani_REPAIR.ani",
    u"Cursor/cursorani_MAGIC.ani",
    u"Cursor/cursorani_EXTINGUISH.ani",
    u"Cursor/cursorani_TRAP.ani",
};

bool ValidKind(int kind) { return kind >= 0 && kind < cltCursor::kKinds; }

}  // namespace

cltCursor::cltCursor(ICursorSystem* system) : m_pSystem(system) {
  for (int kind = 0; kind < kKinds; ++kind) LoadCursorFile(kind, kCursorFiles[kind]);
}

cltCursor::~cltCursor() {
  for (auto& cursor : m_Cursors) {
    if (cursor != nullptr && m_pSystem != nullptr) m_pSystem->DestroyCursor(cursor);
    cursor = nullptr;
  }
}

const char16_t* cltCursor::GetFileName(int kind) { return ValidKind(kind) ? kCursorFiles[kind] : nullptr; }

ICursorSystem::Handle cltCursor::GetHandle(int kind) const {
  return ValidKind(kind) ? m_Cursors[kind] : nullptr;
}

void cltCursor::LoadCursorFile(int kind, const char16_t* fileName) {
  if (!ValidKind(kind) || m_pSystem == nullptr) return;
  if (m_Cursors[kind] != nullptr) m_pSystem->DestroyCursor(m_Cursors[kind]);
  m_Cursors[kind] = fileName != nullptr ? m_pSystem->LoadCursorFile(fileName) : nullptr;
}

void cltCursor::SetCurrent(int kind) {
  if (kind == m_nCurrent) return;
  m_nCurrent = kind;
  ApplyCursor();
}

void cltCursor::ApplyCursor() {
  // A kind outside the table (game code stores what it is given) or one
  // whose file failed keeps the cursor that is shown.
  ICursorSystem::Handle cursor = GetHandle(m_nCurrent);
  if (cursor != nullptr && m_pSystem != nullptr) m_pSystem->SetCursor(cursor);
}

void cltCursor::Action(std::uint8_t busyA, std::uint8_t busyB) {
  if (busyA != 0 && busyB != 0) m_nRequested = kWait;
  if (m_nRequested == m_nCurrent || m_pSystem == nullptr) return;

  if (m_nCurrent == kHidden) {
    if (m_SavedPosition.x != 0 && m_SavedPosition.y != 0) {
      m_pSystem->SetCursorPos(m_SavedPosition.x, m_SavedPosition.y);
      m_SavedPosition = DUIPoint();
    } else {
      DUIRect rect;
      if (m_pSystem->GetClientScreenRect(&rect))
        m_pSystem->SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
  }
  SetCurrent(m_nRequested);
  if (m_nCurrent == kHidden) {
    DUIPoint position;
    if (m_pSystem->GetCursorPos(&position)) m_SavedPosition = position;
  }
}
