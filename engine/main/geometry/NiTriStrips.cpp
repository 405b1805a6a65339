#include "engine/main/geometry/NiTriStrips.h"

#include "engine/system/NiDebugStringList.h"

NiImplementType(NiTriStrips, NiTriBasedGeom);

NiObject* NiTriStrips::CreateObject(const char**, std::uint32_t) { return new NiTriStrips; }

NiObject* NiTriStrips::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiTriStrips;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  return copy;
}

void NiTriStrips::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiTriBasedGeom::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiTriStrips"));
}
