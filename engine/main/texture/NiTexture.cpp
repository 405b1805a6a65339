#include "engine/main/texture/NiTexture.h"

#include "engine/system/NiDebugStringList.h"
#include "platform/Sync.h"

NiImplementType(NiTexture, NiObjectNET);

namespace {

// Created on first use and kept to the end of the process, so textures may
// come and go at any time.
platform::CriticalSection& ListLock() {
  static platform::CriticalSection* lock = new platform::CriticalSection;
  return *lock;
}

NiTexture* g_pkHead = nullptr;
NiTexture* g_pkTail = nullptr;
std::uint32_t g_uiCount = 0;

}  // namespace

NiTexture::NiTexture() {
  platform::ScopedLock lock(ListLock());
  m_pkPrev = g_pkTail;
  if (g_pkTail != nullptr) g_pkTail->m_pkNext = this;
  g_pkTail = this;
  if (g_pkHead == nullptr) g_pkHead = this;
  ++g_uiCount;
}

NiTexture::~NiTexture() {
  delete m_pkRendererData;
  platform::ScopedLock lock(ListLock());
  if (m_pkPrev != nullptr) m_pkPrev->m_pkNext = m_pkNext;
  if (m_pkNext != nullptr) m_pkNext->m_pkPrev = m_pkPrev;
  if (g_pkHead == this) g_pkHead = m_pkNext;
  if (g_pkTail == this) g_pkTail = m_pkPrev;
  --g_uiCount;
}

std::uint32_t NiTexture::GetWidth() const {
  return m_pkRendererData != nullptr ? m_pkRendererData->GetWidth() : 0;
}

std::uint32_t NiTexture::GetHeight() const {
  return m_pkRendererData != nullptr ? m_pkRendererData->GetHeight() : 0;
}

void NiTexture::SetRendererData(RendererData* data) {
  if (data == m_pkRendererData) return;
  delete m_pkRendererData;
  m_pkRendererData = data;
}

void NiTexture::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObjectNET::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiTexture"));
}

NiTexture* NiTexture::FindInList(Visitor visit, void* context) {
  platform::ScopedLock lock(ListLock());
  for (NiTexture* texture = g_pkHead; texture != nullptr; texture = texture->m_pkNext) {
    if (visit(texture, context)) return texture;
  }
  return nullptr;
}

std::uint32_t NiTexture::GetListCount() {
  platform::ScopedLock lock(ListLock());
  return g_uiCount;
}
