#pragma once
// A wall of the older room format: a node with one plane (normal into the
// room). Loaded under the class name "NiWall" and only read; a room turns
// such walls into wall planes of its own after loading.
#include "engine/main/scene/NiNode.h"
#include "engine/math/NiPlane.h"

class NiOldWall : public NiNode {
  NiDeclareType

      public : NiOldWall() = default;
  ~NiOldWall() override = default;
  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

  const NiPlane& GetPlane() const { return m_kPlane; }
  void SetPlane(const NiPlane& plane) { m_kPlane = plane; }

  void LoadBinary(NiObjectStream& stream) override;

 private:
  NiPlane m_kPlane;
};
