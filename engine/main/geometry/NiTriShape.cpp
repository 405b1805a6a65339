#include "engine/main/geometry/NiTriShape.h"

NiImplementType(NiTriShape, NiTriBasedGeom);

NiObject* NiTriShape::CreateObject(const char**, std::uint32_t) { return new NiTriShape; }

NiObject* NiTriShape::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiTriShape;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  return copy;
}
