#include "engine/main/scene/NiDefaultAVObjectPalette.h"

#include <vector>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiDefaultAVObjectPalette, NiAVObjectPalette);

NiObject* NiDefaultAVObjectPalette::CreateObject(const char**, std::uint32_t) {
  return new NiDefaultAVObjectPalette;
}

NiDefaultAVObjectPalette::NiDefaultAVObjectPalette(NiAVObject* scene) : m_pkScene(scene) {}

NiDefaultAVObjectPalette::~NiDefaultAVObjectPalette() {
  RemoveAllObjects();
  ReleaseLoadNames();
}

NiAVObject* NiDefaultAVObjectPalette::GetAVObject(const char* name) {
  if (name == nullptr || name[0] == '\0') return nullptr;
  const NiFixedString key(name);
  NiAVObject* object = nullptr;
  if (m_kHash.GetAt(key.GetText(), object)) return object;
  // A name not yet entered is searched below the scene root; a found object
  // is entered, a miss is not.
  if (m_pkScene == nullptr) return nullptr;
  object = m_pkScene->GetObjectByName(key);
  if (object != nullptr) SetAVObject(name, object);
  return object;
}

void NiDefaultAVObjectPalette::SetAVObject(const char* name, NiAVObject* object) {
  if (name == nullptr || name[0] == '\0') return;
  // Each entry keeps one use of its interned name.
  const char* handle = NiFixedString::Intern(name);
  if (handle == nullptr) return;
  NiAVObject* existing = nullptr;
  const bool present = m_kHash.GetAt(handle, existing);
  if (object == nullptr) {
    if (present) {
      m_kHash.RemoveAt(handle);
      NiFixedString::Release(handle);  // the entry's use
    }
  } else if (present) {
    m_kHash.SetAt(handle, object);
  } else if (m_kHash.SetAt(handle, object)) {
    return;  // the entry keeps the use Intern gave
  }
  NiFixedString::Release(handle);
}

void NiDefaultAVObjectPalette::RemoveAllObjects() {
  m_kHash.ForEach([](const char* name, NiAVObject*) { NiFixedString::Release(name); });
  m_kHash.RemoveAll();
}

void NiDefaultAVObjectPalette::ReleaseLoadNames() {
  for (std::uint32_t i = 0; i < m_uiLoadNameCount; ++i) NiRawFree(m_ppcLoadNames[i]);
  NiRawFree(m_ppcLoadNames);
  m_ppcLoadNames = nullptr;
  m_uiLoadNameCount = 0;
}

// --- Copies --------------------------------------------------------------------------------

NiObject* NiDefaultAVObjectPalette::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiDefaultAVObjectPalette;
  if (copy != nullptr) RegisterCopy(context, copy);
  return copy;
}

void NiDefaultAVObjectPalette::FixUpCopy(NiCloneContext& context) {
  NiAVObjectPalette::FixUpCopy(context);
  NiObject* found = nullptr;
  if (!context.m_kCopies.GetAt(this, found)) return;
  auto* copy = NiDynamicCast<NiDefaultAVObjectPalette>(found);
  if (copy == nullptr || copy == this) return;
  // A root outside this copy operation is not carried over: the copy only
  // refers to objects of its own clone.
  NiObject* rootCopy = nullptr;
  copy->m_pkScene = m_pkScene != nullptr && context.m_kCopies.GetAt(m_pkScene, rootCopy)
                        ? NiDynamicCast<NiAVObject>(rootCopy)
                        : nullptr;
  m_kHash.ForEach([&](const char* name, NiAVObject* object) {
    NiObject* objectCopy = nullptr;
    if (!context.m_kCopies.GetAt(object, objectCopy)) return;
    if (auto* copied = NiDynamicCast<NiAVObject>(objectCopy)) copy->SetAVObject(name, copied);
  });
}

// --- Stream --------------------------------------------------------------------------------

void NiDefaultAVObjectPalette::LoadBinary(NiObjectStream& stream) {
  NiAVObjectPalette::LoadBinary(stream);
  ReleaseLoadNames();
  stream.ReadLinkID();
  std::uint32_t count = 0;
  if (!stream.ReadValue(count)) return;
  // Each entry takes at least a name length and a link id.
  if (count == 0 || !stream.CheckCount(count, 8)) return;
  m_ppcLoadNames = static_cast<char**>(NiRawAlloc(sizeof(char*) * count));
  if (m_ppcLoadNames == nullptr) {
    stream.MarkInvalid();
    return;
  }
  for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i) {
    m_ppcLoadNames[i] = stream.ReadCString();
    m_uiLoadNameCount = i + 1;
    stream.ReadLinkID();
  }
}

void NiDefaultAVObjectPalette::ResolveLinks(NiObjectStream& stream) {
  NiAVObjectPalette::ResolveLinks(stream);
  m_pkScene = stream.ResolveNextLinkAs<NiAVObject>();
  for (std::uint32_t i = 0; i < m_uiLoadNameCount && !stream.IsInvalid(); ++i) {
    NiAVObject* object = stream.ResolveNextLinkAs<NiAVObject>();
    if (m_ppcLoadNames[i] != nullptr && object != nullptr) SetAVObject(m_ppcLoadNames[i], object);
  }
  ReleaseLoadNames();
}

void NiDefaultAVObjectPalette::AfterLinks(NiObjectStream& stream) {
  NiAVObjectPalette::AfterLinks(stream);
  if (m_pkScene != nullptr && !m_pkScene->IsBelowTopLevelObject(stream)) m_pkScene = nullptr;
  std::vector<const char*> lost;
  m_kHash.ForEach([&](const char* name, NiAVObject* object) {
    if (!object->IsBelowTopLevelObject(stream)) lost.push_back(name);
  });
  for (const char* name : lost) SetAVObject(name, nullptr);
}

void NiDefaultAVObjectPalette::SaveBinary(NiObjectStream& stream) {
  NiAVObjectPalette::SaveBinary(stream);
  stream.WriteLinkID(m_pkScene);
  stream.WriteValue(m_kHash.GetCount());
  m_kHash.ForEach([&](const char* name, NiAVObject* object) {
    stream.WriteInlineString(name);
    stream.WriteLinkID(object);
  });
}

bool NiDefaultAVObjectPalette::IsEqualTo(const NiObject* other) const {
  if (!NiAVObjectPalette::IsEqualTo(other)) return false;
  const auto* palette = NiDynamicCast<NiDefaultAVObjectPalette>(other);
  if (palette == nullptr || palette->m_kHash.GetCount() != m_kHash.GetCount()) return false;
  bool allFound = true;
  m_kHash.ForEach([&](const char* name, NiAVObject*) {
    NiAVObject* object = nullptr;
    if (!palette->m_kHash.GetAt(name, object)) allFound = false;
  });
  return allFound;
}

void NiDefaultAVObjectPalette::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiAVObjectPalette::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiDefaultAVObjectPalette"));
}
