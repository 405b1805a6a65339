#pragma once
// A node that turns its subtree towards the camera whenever it is culled
// for drawing. The modes differ in what facing the camera means (the
// camera's viewing direction or its position) and in whether the subtree
// keeps its own up axis. The turn is applied to the world transform only
// (the local transform never changes); the update passes keep the world
// bound large enough for any orientation about the node's origin.
#include <cstdint>

#include "engine/main/scene/NiNode.h"

class NiBillboardNode : public NiNode {
  NiDeclareType

      public : enum FaceMode : std::uint16_t {
        ALWAYS_FACE_CAMERA = 0,  // face the viewing direction, keep the own up axis
        ROTATE_ABOUT_UP = 1,     // turn about the local y axis towards the camera position
        RIGID_FACE_CAMERA = 2,   // take on the camera's orientation
        ALWAYS_FACE_CENTER = 3,  // face the camera position, keep the own up axis
        RIGID_FACE_CENTER = 4,   // face the camera position with the camera's up
      };

  static constexpr std::uint16_t FACE_MODE_MASK = 0x0007;
  static constexpr std::uint16_t FACE_MODE_POS = 0;
  // Set at construction and after loading.
  static constexpr std::uint16_t UPDATED_MASK = 0x0008;

  NiBillboardNode();
  ~NiBillboardNode() override = default;

  // Values 5 to 7 are kept but turn nothing.
  void SetMode(std::uint16_t mode) {
    m_uBillboardFlags = static_cast<std::uint16_t>((m_uBillboardFlags & ~FACE_MODE_MASK) |
                                                   ((mode << FACE_MODE_POS) & FACE_MODE_MASK));
  }
  std::uint16_t GetMode() const {
    return static_cast<std::uint16_t>((m_uBillboardFlags & FACE_MODE_MASK) >> FACE_MODE_POS);
  }
  std::uint16_t GetBillboardFlags() const { return m_uBillboardFlags; }

  // The rotation, in the node's own frame, that turns the node with world
  // rotation `rotate`, translation `translate` and scale `scale` towards a
  // camera with world rotation `cameraRotate` and position `cameraPosition`.
  static NiMatrix3 ComputeFacing(std::uint16_t mode, const NiMatrix3& rotate, const NiPoint3& translate,
                                 float scale, const NiMatrix3& cameraRotate, const NiPoint3& cameraPosition);

  void UpdateDownwardPass(NiUpdateProcess& process) override;
  void UpdateSelectedDownwardPass(NiUpdateProcess& process) override;
  void UpdateRigidDownwardPass(NiUpdateProcess& process) override;
  // Moves the bound's centre to the node's origin, widened by the distance
  // it moved (only with at least one child).
  void UpdateWorldBound() override;
  // Turns the node towards the culler's camera, then culls as a node.
  void Cull(NiCullingProcess& culler) override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 protected:
  void CopyMembers(NiBillboardNode* copy, NiCloneContext& context);
  // Rebuilds the world transform from the parent and the local transform,
  // then applies the facing rotation for `camera` and carries the new world
  // transforms down the subtree.
  void RotateToCamera(const NiAVObject& camera);

  std::uint16_t m_uBillboardFlags = static_cast<std::uint16_t>(ROTATE_ABOUT_UP | UPDATED_MASK);
};

using NiBillboardNodePtr = NiPointer<NiBillboardNode>;
