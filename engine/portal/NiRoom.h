#pragma once
// A convex room: wall planes whose normals point inside, the portals that
// lead in and out, and the fixtures standing in it. A visited room culls
// its out-portals and fixtures (not its own children) with its in-portals
// made inactive, so a walk through the portals never comes back in.
//
// Stored after the node data as the u32 wall count and the planes (four
// floats each), then three link lists (u32 count and link ids): the
// in-portals, the out-portals and the fixtures.
#include <cstdint>
#include <list>
#include <vector>

#include "engine/main/scene/NiNode.h"
#include "engine/math/NiPlane.h"
#include "engine/portal/NiPortal.h"

class NiRoom : public NiNode {
  NiDeclareType

      public : struct Wall {
    NiPlane m_kModelPlane;
    NiPlane m_kWorldPlane;
  };

  NiRoom() = default;
  ~NiRoom() override;
  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

  // True when no wall has the point behind it; a room without walls holds
  // every point.
  bool ContainsPoint(const NiPoint3& point) const;

  void AddWall(const NiPlane& modelPlane);
  std::uint32_t GetWallCount() const { return static_cast<std::uint32_t>(m_kWalls.size()); }
  const Wall* GetWall(std::uint32_t index) const {
    return index < m_kWalls.size() ? m_kWalls[index] : nullptr;
  }
  void AddInPortal(NiPortal* portal) { m_kInPortals.emplace_back(portal); }
  void AddOutPortal(NiPortal* portal) { m_kOutPortals.emplace_back(portal); }
  void AddFixture(NiAVObject* fixture) { m_kFixtures.emplace_back(fixture); }
  void RemoveAllFixtures() { m_kFixtures.clear(); }
  // Objects checked after loading: older walls become wall planes.
  void AddPendingWall(NiAVObject* object) { m_kPendingWalls.emplace_back(object); }
  const std::vector<NiPortalPtr>& GetInPortals() const { return m_kInPortals; }
  const std::vector<NiPortalPtr>& GetOutPortals() const { return m_kOutPortals; }
  const std::vector<NiAVObjectPtr>& GetFixtures() const { return m_kFixtures; }

  void UpdateWorldData() override;
  void Cull(NiCullingProcess& culler) override;

  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  void AfterLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

 private:
  bool CompareWith(const NiObject* other) const;

  std::list<NiAVObjectPtr> m_kPendingWalls;
  std::vector<Wall*> m_kWalls;
  std::vector<NiPortalPtr> m_kInPortals;
  std::vector<bool> m_kSavedFlags = std::vector<bool>(1, false);
  std::vector<NiPortalPtr> m_kOutPortals;
  std::vector<NiAVObjectPtr> m_kFixtures;
  bool m_bVisiting = false;
  mutable bool m_bComparing = false;
};

using NiRoomPtr = NiPointer<NiRoom>;
