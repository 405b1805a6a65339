#pragma once
// A node with exactly two children separated by a plane: the child on the
// camera's side becomes visible last, the other first.
#include <cstdint>

#include "engine/main/scene/NiNode.h"
#include "engine/math/NiPlane.h"

class NiBSPNode : public NiNode {
  NiDeclareType

      public : NiBSPNode();
  ~NiBSPNode() override = default;

  const NiPlane& GetModelPlane() const { return m_kModelPlane; }
  void SetModelPlane(const NiPlane& plane) { m_kModelPlane = plane; }
  const NiPlane& GetWorldPlane() const { return m_kWorldPlane; }

  void UpdateWorldData() override;
  void Cull(NiCullingProcess& culler) override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 private:
  NiPlane m_kModelPlane;
  NiPlane m_kWorldPlane;
};

using NiBSPNodePtr = NiPointer<NiBSPNode>;
