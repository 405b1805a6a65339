#include "engine/main/geometry/NiScreenTexture.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiScreenTexture, NiObject);

namespace {

// Six 16-bit values and four floats.
constexpr std::uint32_t kRectBytes = 28;

}  // namespace

NiObject* NiScreenTexture::CreateObject(const char**, std::uint32_t) { return new NiScreenTexture; }

NiScreenTexture::~NiScreenTexture() {
  NiRawFree(m_pkRects);
  m_spTexture = nullptr;
}

bool NiScreenTexture::Grow() {
  const std::uint32_t capacity = m_uiCapacity == 0 ? 1 : m_uiCapacity * 2;
  if (capacity > 0xFFFFFFFFu / sizeof(ScreenRect)) return false;
  auto* rects = static_cast<ScreenRect*>(NiRawAlloc(sizeof(ScreenRect) * capacity));
  if (rects == nullptr) return false;
  if (m_uiCount != 0) std::memcpy(static_cast<void*>(rects), m_pkRects, sizeof(ScreenRect) * m_uiCount);
  NiRawFree(m_pkRects);
  m_pkRects = rects;
  m_uiCapacity = capacity;
  return true;
}

bool NiScreenTexture::AddRectangle(const ScreenRect& rect) {
  if (m_uiCount == m_uiCapacity && !Grow()) return false;
  m_pkRects[m_uiCount++] = rect;
  return true;
}

NiObject* NiScreenTexture::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiScreenTexture(m_spTexture);
  if (copy == nullptr) return nullptr;
  RegisterCopy(context, copy);
  for (std::uint32_t i = 0; i < m_uiCount; ++i) copy->AddRectangle(m_pkRects[i]);
  return copy;
}

// --- Stream --------------------------------------------------------------------------------

void NiScreenTexture::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  m_uiCount = 0;
  std::uint32_t count = 0;
  stream.ReadValue(count);
  if (!stream.CheckCount(count, kRectBytes)) return;
  for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i) {
    ScreenRect rect;
    stream.ReadValue(rect.m_usPixTop);
    stream.ReadValue(rect.m_usPixLeft);
    stream.ReadValue(rect.m_usPixWidth);
    stream.ReadValue(rect.m_usPixHeight);
    stream.ReadValue(rect.m_usTexTop);
    stream.ReadValue(rect.m_usTexLeft);
    stream.ReadFloats(&rect.m_kColor.r, 4);
    if (!AddRectangle(rect)) {
      stream.MarkInvalid();
      return;
    }
  }
  stream.ReadLinkID();
}

void NiScreenTexture::ResolveLinks(NiObjectStream& stream) {
  NiObject::ResolveLinks(stream);
  m_spTexture = stream.ResolveNextLinkAs<NiTexture>();
}

bool NiScreenTexture::RegisterForSave(NiObjectStream& stream) {
  if (!NiObject::RegisterForSave(stream)) return false;
  if (m_spTexture != nullptr) m_spTexture->RegisterForSave(stream);
  return true;
}

void NiScreenTexture::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteValue(m_uiCount);
  for (std::uint32_t i = 0; i < m_uiCount; ++i) {
    const ScreenRect& rect = m_pkRects[i];
    stream.WriteValue(rect.m_usPixTop);
    stream.WriteValue(rect.m_usPixLeft);
    stream.WriteValue(rect.m_usPixWidth);
    stream.WriteValue(rect.m_usPixHeight);
    stream.WriteValue(rect.m_usTexTop);
    stream.WriteValue(rect.m_usTexLeft);
    stream.WriteFloats(&rect.m_kColor.r, 4);
  }
  stream.WriteLinkID(m_spTexture);
}

bool NiScreenTexture::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* texture = NiDynamicCast<NiScreenTexture>(other);
  if (texture == nullptr || texture->m_uiCount != m_uiCount) return false;
  for (std::uint32_t i = 0; i < m_uiCount; ++i) {
    if (!(m_pkRects[i] == texture->m_pkRects[i])) return false;
  }
  if ((m_spTexture == nullptr) != (texture->m_spTexture == nullptr)) return false;
  return m_spTexture == nullptr || m_spTexture->IsEqualTo(texture->m_spTexture);
}

void NiScreenTexture::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiScreenTexture"));
  strings->Add(NiDebugUInt("m_kScreenRects", m_uiCount));
  strings->Add(NiDebugPointer("m_spTexture", m_spTexture));
}
