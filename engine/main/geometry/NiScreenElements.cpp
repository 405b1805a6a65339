#include "engine/main/geometry/NiScreenElements.h"

#include "engine/system/NiDebugStringList.h"

NiImplementType(NiScreenElements, NiTriShape);

NiObject* NiScreenElements::CreateObject(const char**, std::uint32_t) { return new NiScreenElements; }

NiObject* NiScreenElements::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiScreenElements;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  return copy;
}

void NiScreenElements::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiTriShape::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiScreenElements"));
}
