#include "engine/main/texture/NiPalette.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/texture/NiTextureRendererInterface.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"
#include "platform/Sync.h"

NiImplementType(NiPalette, NiObject);

namespace {

// The list lock is created on first use and lives until the program ends,
// so palettes may be created and destroyed at any time of the process.
platform::CriticalSection& ListLock() {
  static platform::CriticalSection* lock = new platform::CriticalSection;
  return *lock;
}

NiPalette* g_pkHead = nullptr;
NiPalette* g_pkTail = nullptr;

}  // namespace

NiPalette::NiPalette() { AddToList(); }

NiPalette::NiPalette(bool hasAlpha, std::uint32_t count, const PaletteEntry* entries) : m_bAlpha(hasAlpha) {
  if (count != 0 && ResizeEntries(count)) {
    if (entries != nullptr) {
      std::memcpy(m_pkPalette, entries, sizeof(PaletteEntry) * count);
    } else {
      std::memset(m_pkPalette, 0, sizeof(PaletteEntry) * count);
    }
  }
  NotifyRenderer(this);
  AddToList();
}

NiPalette::NiPalette(const NiPalette& other)
    : NiPalette(other.m_bAlpha, other.m_uiEntries, other.m_pkPalette) {}

NiPalette::~NiPalette() {
  NiRawFree(m_pkPalette);
  delete m_pkRendererData;
  RemoveFromList();
}

NiObject* NiPalette::CreateObject(const char**, std::uint32_t) { return new NiPalette; }

NiPalette& NiPalette::Assign(const NiPalette& other) {
  if (&other == this) return *this;
  SetRendererData(nullptr);
  m_bAlpha = other.m_bAlpha;
  m_uiRevisionID = 1;
  if (other.m_uiEntries != m_uiEntries) ResizeEntries(other.m_uiEntries);
  if (m_uiEntries != 0) {
    std::memcpy(m_pkPalette, other.m_pkPalette, sizeof(PaletteEntry) * m_uiEntries);
  }
  return *this;
}

void NiPalette::SetRendererData(RendererData* data) {
  if (data == m_pkRendererData) return;
  delete m_pkRendererData;
  m_pkRendererData = data;
}

bool NiPalette::ResizeEntries(std::uint32_t count) {
  NiRawFree(m_pkPalette);
  m_pkPalette = nullptr;
  m_uiEntries = 0;
  if (count == 0) return true;
  m_pkPalette = static_cast<PaletteEntry*>(NiRawAlloc(sizeof(PaletteEntry) * count));
  if (m_pkPalette == nullptr) return false;
  m_uiEntries = count;
  return true;
}

void NiPalette::NotifyRenderer(NiPalette* palette) {
  if (NiTextureRendererInterface* renderer = NiTextureRendererInterface::Get()) {
    renderer->PaletteChanged(*palette);
  }
}

void NiPalette::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  std::uint8_t alpha = 0;
  std::uint32_t count = 0;
  stream.ReadValue(alpha);
  stream.ReadValue(count);
  m_bAlpha = alpha != 0;
  if (!stream.CheckCount(count, sizeof(PaletteEntry))) {
    ResizeEntries(0);
    return;
  }
  if (count != m_uiEntries && !ResizeEntries(count)) {
    stream.MarkInvalid();
    return;
  }
  // The entries are bytes in file order (red, green, blue, alpha).
  if (count != 0 && !stream.ReadArray(m_pkPalette, count * sizeof(PaletteEntry), 1)) return;
  NotifyRenderer(this);
}

void NiPalette::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteBool(m_bAlpha);
  stream.WriteValue(m_uiEntries);
  if (m_uiEntries != 0) stream.WriteArray(m_pkPalette, m_uiEntries * sizeof(PaletteEntry), 1);
}

bool NiPalette::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* palette = NiDynamicCast<NiPalette>(other);
  if (palette == nullptr) return false;
  if (palette->m_bAlpha != m_bAlpha || palette->m_uiEntries != m_uiEntries) return false;
  if (m_uiEntries == 0) return true;
  return std::memcmp(palette->m_pkPalette, m_pkPalette, sizeof(PaletteEntry) * m_uiEntries) == 0;
}

void NiPalette::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiPalette"));
}

void NiPalette::AddToList() {
  platform::ScopedLock lock(ListLock());
  m_pkPrev = g_pkTail;
  m_pkNext = nullptr;
  if (g_pkTail != nullptr) g_pkTail->m_pkNext = this;
  g_pkTail = this;
  if (g_pkHead == nullptr) g_pkHead = this;
}

void NiPalette::RemoveFromList() {
  platform::ScopedLock lock(ListLock());
  if (m_pkPrev != nullptr) m_pkPrev->m_pkNext = m_pkNext;
  if (m_pkNext != nullptr) m_pkNext->m_pkPrev = m_pkPrev;
  if (g_pkHead == this) g_pkHead = m_pkNext;
  if (g_pkTail == this) g_pkTail = m_pkPrev;
  m_pkPrev = m_pkNext = nullptr;
}

NiPalette* NiPalette::GetListHead() {
  platform::ScopedLock lock(ListLock());
  return g_pkHead;
}

NiPalette* NiPalette::GetListTail() {
  platform::ScopedLock lock(ListLock());
  return g_pkTail;
}
