#include "engine/main/geometry/NiLines.h"

NiImplementType(NiLines, NiGeometry);

NiObject* NiLines::CreateObject(const char**, std::uint32_t) { return new NiLines; }

NiObject* NiLines::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiLines;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  return copy;
}
