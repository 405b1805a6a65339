#pragma once
// A portal polygon that looks into another part of the scene (normally a
// room). When its bound passes culling and the camera sees its front
// through the current frustum, the frustum is narrowed to the polygon's
// screen rectangle while the target is culled, then restored. Bit 0 of
// the flags makes the portal active; bit 1 is set while its target is
// being visited, so a portal is never entered twice at once.
//
// Stored after the scene-object data as the u16 flags, a reserved u16,
// the u16 vertex count, the vertices (three floats each) and the target's
// link.
#include <cstdint>
#include <vector>

#include "engine/main/scene/NiAVObject.h"
#include "engine/math/NiViewFrustum.h"

class NiPortal : public NiAVObject {
  NiDeclareType

      public : static constexpr std::uint16_t ACTIVE_MASK = 0x0001;
  static constexpr std::uint16_t TRAVERSING_MASK = 0x0002;

  NiPortal() = default;
  ~NiPortal() override = default;
  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

  // The corners in the portal's own space, in order around the polygon.
  void SetVertices(const std::vector<NiPoint3>& vertices);
  std::uint16_t GetVertexCount() const { return static_cast<std::uint16_t>(m_kModelVertices.size()); }
  const std::vector<NiPoint3>& GetModelVertices() const { return m_kModelVertices; }
  const std::vector<NiPoint3>& GetWorldVertices() const { return m_kWorldVertices; }
  // Not owned: something else (normally the room group) keeps it.
  NiAVObject* GetTarget() const { return m_pkTarget; }
  void SetTarget(NiAVObject* target) { m_pkTarget = target; }
  bool GetActive() const { return (m_usPortalFlags & ACTIVE_MASK) != 0; }
  void SetActive(bool active);
  std::uint16_t GetPortalFlags() const { return m_usPortalFlags; }

  // Whether the camera of `culler` sees the portal through `frustum`; when
  // it does, `frustum` becomes the part of it the portal covers.
  bool IsVisible(const NiCullingProcess& culler, NiViewFrustum& frustum) const;

  void UpdateWorldData() override;
  void UpdateWorldBound() override;
  void Cull(NiCullingProcess& culler) override;

  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

 private:
  std::uint16_t m_usPortalFlags = ACTIVE_MASK;
  std::vector<NiPoint3> m_kModelVertices;
  NiAVObject* m_pkTarget = nullptr;
  NiSphereBound m_kModelBound;
  std::vector<NiPoint3> m_kWorldVertices;
};

using NiPortalPtr = NiPointer<NiPortal>;
