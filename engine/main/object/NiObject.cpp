#include "engine/main/object/NiObject.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementRootType(NiObject);

NiObject* NiObject::CreateCopy(NiCloneContext&) { return this; }

void NiObject::LoadBinary(NiObjectStream&) {}

void NiObject::ResolveLinks(NiObjectStream&) {}

bool NiObject::RegisterForSave(NiObjectStream& stream) { return stream.RegisterObject(this); }

void NiObject::SaveBinary(NiObjectStream&) {}

bool NiObject::IsEqualTo(const NiObject* other) const {
  if (other == nullptr) return false;
  const char* mine = GetTypeRecord()->GetName();
  const char* theirs = other->GetTypeRecord()->GetName();
  if (mine == nullptr || theirs == nullptr) return mine == theirs;
  return std::strcmp(mine, theirs) == 0;
}

void NiObject::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  strings->Add(NiDebugHeader("NiObject"));
  strings->Add(NiDebugPointer("this", this));
  strings->Add(NiDebugUInt("m_uiRefCount", GetRefCount()));
}

void NiObject::ProcessHook(void*) {}

void NiObject::FixUpCopy(NiCloneContext& context) { context.m_kProcessed.SetAt(this, true); }

void NiObject::AfterLinks(NiObjectStream&) {}

bool NiObject::MayBeSkipped() const { return false; }

bool NiObject::CopyClassName(char* buffer, std::uint32_t size) const {
  return GetTypeRecord()->CopyName(buffer, size);
}

std::uint32_t NiObject::GetMemorySize() const { return 0; }

NiObjectGroup* NiObject::GetGroup() const { return nullptr; }

void NiObject::SetGroup(NiObjectGroup*) {}

NiObject* NiObject::Clone() {
  NiCloneContext context(37);
  return CloneWith(context);
}

NiObject* NiObject::CloneWith(NiCloneContext& context) {
  NiObject* copy = CreateCopy(context);
  FixUpCopy(context);
  return copy;
}

void NiObject::RegisterCopy(NiCloneContext& context, NiObject* copy) const {
  context.m_kCopies.SetAt(this, copy);
}

NiObject* NiObject::FindOrCreateCopy(NiCloneContext& context) {
  NiObject* copy = nullptr;
  if (context.m_kCopies.GetAt(this, copy)) return copy;
  return CreateCopy(context);
}
