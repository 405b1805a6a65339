#include "dialogs/frontend/CFNewSelectWorldListDlg.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "dialogs/frontend/CFWaitPersonDlg.h"
#include "dialogs/frontend/FrontEndSupport.h"
#include "dialogs/frontend/cltFrontEndHost.h"
#include "platform/LittleEndian.h"
#include "support/SafeFormat.h"

namespace {

constexpr std::uint32_t kEventClick = 0x0101;
constexpr std::uint32_t kEventDoubleClick = 0x0701;
constexpr std::uint32_t kEventListPick = 0x0704;

constexpr std::size_t kMarkOffset = 0;
constexpr std::size_t kKeyOffset = 34;
constexpr std::size_t kNameOffset = 98;
constexpr std::size_t kIdOffset = 140;
constexpr std::size_t kOrderOffset = 208;
constexpr std::size_t kListingOffset = 209;
constexpr std::size_t kKindOffset = 214;
constexpr std::size_t kBonusOffset = 220;

std::uint16_t g_uLastChosenWorldId = 0;

std::u16string TextAt(const std::uint8_t* p, std::size_t chars) {
  std::u16string text;
  for (std::size_t i = 0; i < chars; ++i) {
    const char16_t c = static_cast<char16_t>(platform::le::ReadU16(p + 2 * i));
    if (c == 0) break;
    text.push_back(c);
  }
  return text;
}

std::int32_t IdOf(const CFNewSelectWorldListDlg::WorldRecord& r) {
  return platform::le::ReadI32(r.data() + kIdOffset);
}
std::uint8_t OrderOf(const CFNewSelectWorldListDlg::WorldRecord& r) { return r[kOrderOffset]; }
std::int32_t KindOf(const CFNewSelectWorldListDlg::WorldRecord& r) {
  return platform::le::ReadU16(r.data() + kKindOffset);
}
std::int32_t BonusOf(const CFNewSelectWorldListDlg::WorldRecord& r) {
  return platform::le::ReadI32(r.data() + kBonusOffset);
}
bool IsLastChosen(const CFNewSelectWorldListDlg::WorldRecord& r) {
  return static_cast<std::uint16_t>(IdOf(r)) == g_uLastChosenWorldId;
}

char16_t Fold(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }
bool EqualNoCase(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}

std::int32_t AccountLevel() {
  cltFrontEndHost* host = frontend::Host();
  return host != nullptr ? host->AccountLevel() : 0;
}

}  // namespace

CFNewSelectWorldListDlg::CFNewSelectWorldListDlg() {
  m_nID = kDialogId;
  for (std::size_t i = 0; i < kSlots; ++i) m_Order[i] = i;
  m_Counts.fill(-1);
}

std::uint16_t CFNewSelectWorldListDlg::GetLastChosenWorldId() { return g_uLastChosenWorldId; }
void CFNewSelectWorldListDlg::SetLastChosenWorldId(std::uint16_t id) { g_uLastChosenWorldId = id; }

void CFNewSelectWorldListDlg::Create() {
  SetCreated(true);
  Hide();
}

void CFNewSelectWorldListDlg::Open() {
  m_Counts.fill(-1);
  SetActionInterval(static_cast<int>(kRefreshMs));
  EnableAction(true);
  cltFrontEndHost* host = frontend::Host();
  if (host != nullptr) {
    if (cltDialogBase* notice = host->FindDialog(dialog_id::kNotice);
        notice != nullptr && notice->IsVisible()) {
      notice->Hide();
    }
  }
  Show(true);
  // The window keeps 50 copies: worlds past the fiftieth are not listed.
  const std::size_t count = host != nullptr ? std::min(host->WorldCount(), kSlots) : 0;
  m_uCopies = count;
  WorldRecord record{};
  for (std::size_t i = 0; i < count; ++i) {
    if (!host->GetWorld(i + 1, record)) break;
    if (platform::le::ReadU16(record.data() + kMarkOffset) != 0) m_Worlds[i] = record;
  }
  FillList();
  m_bWorldChosen = false;
  m_bInputEnabled = true;
}

void CFNewSelectWorldListDlg::Hide() {
  if (cltFrontEndHost* host = frontend::Host(); host != nullptr && host->FindDialog(dialog_id::kMessageBox)) {
    host->CloseDialog(dialog_id::kMessageBox);
  }
  EnableAction(false);
  cltDialogBase::Hide();
}

void CFNewSelectWorldListDlg::OnAction() {
  bool refill = m_bCountsChanged;
  m_bCountsChanged = false;
  cltFrontEndHost* host = frontend::Host();
  if (!refill && host != nullptr) {
    WorldRecord fresh{};
    for (std::size_t p = 1; p <= host->WorldCount() && !refill; ++p) {
      if (!host->GetWorld(p, fresh)) break;
      for (std::size_t s = 0; s < m_uCopies; ++s) {
        if (IdOf(m_Worlds[s]) != IdOf(fresh)) continue;
        if (KindOf(m_Worlds[s]) != KindOf(fresh) || BonusOf(m_Worlds[s]) != BonusOf(fresh)) refill = true;
        break;
      }
    }
  }
  if (refill) FillList();
}

void CFNewSelectWorldListDlg::SetCharacterCount(const std::u16string& worldKey, std::int32_t count) {
  for (std::size_t i = 0; i < kSlots; ++i) {
    if (EqualNoCase(TextAt(m_Worlds[i].data() + kKeyOffset, 32), worldKey)) {
      m_Counts[i] = count;
      m_bCountsChanged = true;
    } else if (m_Counts[i] == -1) {
      m_Counts[i] = 0;
      m_bCountsChanged = true;
    }
  }
}

bool CFNewSelectWorldListDlg::IsWorldAllowed(const WorldRecord& record) const {
  if (AccountLevel() >= 100) return true;
  const std::int32_t kind = KindOf(record);
  return kind >= 0 && kind <= 3;
}

void CFNewSelectWorldListDlg::StatusOfKind(std::int32_t kind, bool oneStatus, int& textId,
                                           std::int32_t& style) {
  static const int kTexts[8] = {517, 516, 515, 1880, 518, 1097, 519, 520};
  static const std::int32_t kStyles[8] = {3, 2, 1, 4, 4, 4, 0, 0};
  if (kind < 0 || kind > 7) {
    textId = 0;
    style = -1;
    return;
  }
  textId = oneStatus && kind <= 3 ? 2967 : kTexts[kind];
  style = kStyles[kind];
}

std::int32_t CFNewSelectWorldListDlg::Weight(const WorldRecord& record) const {
  if (IsLastChosen(record)) return 0;
  const std::int32_t kind = KindOf(record);
  return kind >= 0 && kind <= 7 ? (kind + 1) * 10 : 90;
}

void CFNewSelectWorldListDlg::SortOrder(std::size_t count) {
  auto at = [&](std::size_t position) -> const WorldRecord& { return m_Worlds[m_Order[position]]; };
  if (!m_bShuffled) {
    m_bShuffled = true;
    for (std::size_t i = 0; i < count; ++i)
      std::swap(m_Order[i], m_Order[static_cast<std::size_t>(std::rand()) % count]);
  }
  // The top group counts every world, the last slot included.
  std::size_t top = 0;
  for (std::size_t s = 0; s < count; ++s) top += OrderOf(m_Worlds[s]) >= 100 ? 1 : 0;
  for (std::size_t k = 0; k < count; ++k) {
    for (std::size_t l = k + 1; l < count; ++l) {
      const std::uint8_t a = OrderOf(at(k));
      const std::uint8_t b = OrderOf(at(l));
      if ((a < 100 && b >= 100) || (a >= 100 && b >= 100 && a > b)) std::swap(m_Order[k], m_Order[l]);
    }
  }
  for (std::size_t k = top; k < count; ++k) {
    for (std::size_t l = k + 1; l < count; ++l) {
      if (Weight(at(k)) > Weight(at(l))) std::swap(m_Order[k], m_Order[l]);
    }
  }
  const std::size_t m = top < count && IsLastChosen(at(top)) ? top + 1 : top;
  for (std::size_t k = m; k < count; ++k) {
    for (std::size_t l = k + 1; l < count; ++l) {
      if (KindOf(at(k)) == KindOf(at(l)) && OrderOf(at(k)) > OrderOf(at(l)))
        std::swap(m_Order[k], m_Order[l]);
    }
  }
}

void CFNewSelectWorldListDlg::FillList() {
  cltFrontEndHost* host = frontend::Host();
  const std::size_t worlds = host != nullptr ? host->WorldCount() : 0;
  WorldRecord fresh{};
  for (std::size_t p = 1; p <= worlds; ++p) {
    if (!host->GetWorld(p, fresh)) break;
    for (std::size_t s = 0; s < m_uCopies; ++s) {
      if (IdOf(m_Worlds[s]) == IdOf(fresh)) {
        m_Worlds[s] = fresh;
        break;
      }
    }
  }
  if (m_uCopies > 1) SortOrder(m_uCopies);

  const int remembered = m_iSelectedRow;
  m_Rows.clear();
  const bool oneStatus = host != nullptr && (host->ServerOptions() & 0x20) != 0;
  const std::int32_t level = AccountLevel();
  int lastRow = -1;
  for (std::size_t i = 0; i < m_uCopies; ++i) {
    const std::size_t s = m_Order[i];
    const WorldRecord& w = m_Worlds[s];
    const std::int32_t kind = KindOf(w);
    if (level < 100 && (w[kListingOffset] == 0 || kind == 7)) continue;
    Row row;
    row.name = TextAt(w.data() + kNameOffset, 20);
    if (m_Counts[s] != -1) {
      char16_t tip[256];
      SafeFormat(tip, 256, frontend::InterfaceText(1099).c_str(),
                 {row.name.c_str(), static_cast<int>(m_Counts[s])});
      row.tooltip = tip;
      if (BonusOf(w) > 0) {
        char16_t bonus[64];
        SafeFormat(bonus, 64, frontend::InterfaceText(3042).c_str(), {static_cast<int>(BonusOf(w))});
        row.tooltip += bonus;
      }
      row.count = std::u16string();
      for (char c : std::to_string(m_Counts[s])) row.count.push_back(static_cast<char16_t>(c));
    }
    int textId = 0;
    StatusOfKind(kind, oneStatus, textId, row.statusStyle);
    if (textId != 0) row.status = frontend::InterfaceText(textId);
    if (IsLastChosen(w)) {
      row.colour = kLastChosenColour;
      lastRow = static_cast<int>(m_Rows.size());
    }
    row.slot = s;
    m_Rows.push_back(std::move(row));
  }
  m_iSelectedRow = remembered < static_cast<int>(m_Rows.size()) ? remembered : -1;
  if (lastRow >= 0 && !m_bLastRowSelected) {
    m_bLastRowSelected = true;
    m_iSelectedRow = lastRow;
  }
}

void CFNewSelectWorldListDlg::OnEvent(int controlId, std::uint32_t event) {
  if (!m_bInputEnabled) return;
  if (controlId == kList && (event == kEventDoubleClick || event == kEventListPick)) {
    if (!m_bWorldChosen) Pick();
  } else if (controlId == kEnterButton && event == kEventClick) {
    Pick();
  }
}

void CFNewSelectWorldListDlg::Pick() {
  if (m_iSelectedRow < 0 || m_iSelectedRow >= static_cast<int>(m_Rows.size())) return;
  cltFrontEndHost* host = frontend::Host();
  m_iChosenSlot = static_cast<int>(m_Rows[static_cast<std::size_t>(m_iSelectedRow)].slot);
  const WorldRecord& w = m_Worlds[static_cast<std::size_t>(m_iChosenSlot)];
  if (host == nullptr || host->ReturnStep() < 2) g_uLastChosenWorldId = static_cast<std::uint16_t>(IdOf(w));
  if (!IsWorldAllowed(w)) return;
  m_uChosenWorldId = static_cast<std::uint16_t>(IdOf(w));
  if (KindOf(w) == 3 && m_Counts[static_cast<std::size_t>(m_iChosenSlot)] <= 0 && AccountLevel() < 100) {
    if (host != nullptr) host->ShowMessageBox(frontend::NotifyText(326), frontend::NotifyText(676));
    return;
  }
  EnterWorld();
}

void CFNewSelectWorldListDlg::EnterWorld() {
  if (m_iChosenSlot < 0) return;
  const WorldRecord& w = m_Worlds[static_cast<std::size_t>(m_iChosenSlot)];
  m_bWorldChosen = true;
  m_bInputEnabled = false;
  cltFrontEndHost* host = frontend::Host();
  if (host == nullptr) return;
  host->SelectWorld(w);
  if (auto* queue = dynamic_cast<CFWaitPersonDlg*>(host->FindDialog(dialog_id::kWaitPerson))) {
    queue->MarkEntered();
    host->CloseDialog(dialog_id::kWaitPerson);
  }
  host->OnWorldEntered(w);
}
