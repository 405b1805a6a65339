#include "engine/main/geometry/NiScreenGeometry.h"

#include "engine/system/NiDebugStringList.h"

NiImplementType(NiScreenGeometry, NiTriShape);

NiObject* NiScreenGeometry::CreateObject(const char**, std::uint32_t) { return new NiScreenGeometry; }

NiObject* NiScreenGeometry::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiScreenGeometry;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  return copy;
}

void NiScreenGeometry::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiTriShape::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiScreenGeometry"));
}
