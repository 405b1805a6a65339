#include "engine/portal/NiOldWall.h"

#include "engine/main/object/NiObjectStream.h"

NiImplementType(NiOldWall, NiNode);

NiObject* NiOldWall::CreateObject(const char**, std::uint32_t) { return new NiOldWall; }

void NiOldWall::LoadBinary(NiObjectStream& stream) {
  NiNode::LoadBinary(stream);
  m_kPlane.LoadBinary(stream);
}
