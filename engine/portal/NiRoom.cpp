#include "engine/portal/NiRoom.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/portal/NiOldWall.h"

NiImplementType(NiRoom, NiNode);

NiObject* NiRoom::CreateObject(const char**, std::uint32_t) { return new NiRoom; }

NiRoom::~NiRoom() {
  for (Wall* wall : m_kWalls) delete wall;
}

void NiRoom::AddWall(const NiPlane& modelPlane) {
  auto* wall = new Wall;
  wall->m_kModelPlane = modelPlane;
  wall->m_kWorldPlane = modelPlane;
  m_kWalls.push_back(wall);
}

bool NiRoom::ContainsPoint(const NiPoint3& point) const {
  for (const Wall* wall : m_kWalls) {
    if (wall != nullptr && wall->m_kWorldPlane.m_kNormal * point - wall->m_kWorldPlane.m_fConstant < 0.0f) {
      return false;
    }
  }
  return true;
}

void NiRoom::UpdateWorldData() {
  NiNode::UpdateWorldData();
  for (Wall* wall : m_kWalls) {
    if (wall == nullptr) continue;
    const NiPoint3 normal = m_kWorld.m_Rotate * wall->m_kModelPlane.m_kNormal;
    wall->m_kWorldPlane.m_kNormal = normal;
    wall->m_kWorldPlane.m_fConstant =
        normal * m_kWorld.m_Translate + m_kWorld.m_fScale * wall->m_kModelPlane.m_fConstant;
  }
}

void NiRoom::Cull(NiCullingProcess& culler) {
  if (m_bVisiting) return;
  m_bVisiting = true;
  // The way in is closed while the room is visited.
  std::size_t index = 0;
  for (const NiPortalPtr& portal : m_kInPortals) {
    if (portal == nullptr) continue;
    if (index >= m_kSavedFlags.size()) m_kSavedFlags.resize(index + 1);
    m_kSavedFlags[index++] = portal->GetActive();
    portal->SetActive(false);
  }
  for (const NiPortalPtr& portal : m_kOutPortals) {
    if (portal != nullptr && !portal->GetAppCulled()) culler.ProcessObject(portal);
  }
  for (const NiAVObjectPtr& fixture : m_kFixtures) {
    if (fixture != nullptr && !fixture->GetAppCulled()) culler.ProcessObject(fixture);
  }
  index = 0;
  for (const NiPortalPtr& portal : m_kInPortals) {
    if (portal != nullptr) portal->SetActive(m_kSavedFlags[index++]);
  }
  m_bVisiting = false;
}

void NiRoom::LoadBinary(NiObjectStream& stream) {
  NiNode::LoadBinary(stream);
  std::uint32_t count = 0;
  stream.ReadValue(count);
  // Sixteen bytes per wall must still be in the file.
  if (!stream.CheckCount(count, 16)) return;
  m_kWalls.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    NiPlane plane;
    plane.LoadBinary(stream);
    AddWall(plane);
  }
  if (!stream.ReadLinkIDList()) return;
  if (!stream.ReadLinkIDList()) return;
  stream.ReadLinkIDList();
}

void NiRoom::ResolveLinks(NiObjectStream& stream) {
  NiNode::ResolveLinks(stream);
  std::uint32_t count = stream.NextLinkCount();
  for (std::uint32_t i = 0; i < count; ++i) {
    if (NiPortal* portal = stream.ResolveNextLinkAs<NiPortal>()) m_kInPortals.emplace_back(portal);
  }
  count = stream.NextLinkCount();
  for (std::uint32_t i = 0; i < count; ++i) {
    if (NiPortal* portal = stream.ResolveNextLinkAs<NiPortal>()) m_kOutPortals.emplace_back(portal);
  }
  count = stream.NextLinkCount();
  for (std::uint32_t i = 0; i < count; ++i) {
    if (NiAVObject* fixture = stream.ResolveNextLinkAs<NiAVObject>()) m_kFixtures.emplace_back(fixture);
  }
}

void NiRoom::AfterLinks(NiObjectStream& stream) {
  NiNode::AfterLinks(stream);
  while (!m_kPendingWalls.empty()) {
    NiAVObjectPtr object = m_kPendingWalls.front();
    m_kPendingWalls.pop_front();
    const auto* wall = NiDynamicCast<NiOldWall>(object.Get());
    if (wall == nullptr) continue;
    // The wall's plane under the wall's own transform.
    const NiPlacement& local = wall->GetLocalTransform();
    const NiPoint3 normal = local.m_Rotate * wall->GetPlane().m_kNormal;
    AddWall(NiPlane(normal, normal * local.m_Translate + local.m_fScale * wall->GetPlane().m_fConstant));
  }
}

bool NiRoom::RegisterForSave(NiObjectStream& stream) {
  if (!NiNode::RegisterForSave(stream)) return false;
  for (const NiPortalPtr& portal : m_kInPortals) {
    if (portal != nullptr) portal->RegisterForSave(stream);
  }
  for (const NiPortalPtr& portal : m_kOutPortals) {
    if (portal != nullptr) portal->RegisterForSave(stream);
  }
  for (const NiAVObjectPtr& fixture : m_kFixtures) {
    if (fixture != nullptr) fixture->RegisterForSave(stream);
  }
  return true;
}

namespace {

// The count of non-null entries, then their link ids.
template <typename List>
void SaveLinks(NiObjectStream& stream, const List& list) {
  std::uint32_t count = 0;
  for (const auto& entry : list) count += entry != nullptr ? 1 : 0;
  stream.WriteValue(count);
  for (const auto& entry : list) {
    if (entry != nullptr) stream.WriteLinkID(entry);
  }
}

template <typename List>
bool EqualLists(const List& mine, const List& theirs) {
  if (mine.size() != theirs.size()) return false;
  for (std::size_t i = 0; i < mine.size(); ++i) {
    if ((mine[i] == nullptr) != (theirs[i] == nullptr)) return false;
    if (mine[i] != nullptr && !mine[i]->IsEqualTo(theirs[i])) return false;
  }
  return true;
}

}  // namespace

void NiRoom::SaveBinary(NiObjectStream& stream) {
  NiNode::SaveBinary(stream);
  std::uint32_t walls = 0;
  for (const Wall* wall : m_kWalls) walls += wall != nullptr ? 1 : 0;
  stream.WriteValue(walls);
  for (const Wall* wall : m_kWalls) {
    if (wall != nullptr) wall->m_kModelPlane.SaveBinary(stream);
  }
  SaveLinks(stream, m_kInPortals);
  SaveLinks(stream, m_kOutPortals);
  SaveLinks(stream, m_kFixtures);
}

bool NiRoom::IsEqualTo(const NiObject* other) const {
  // A list that leads back here (a fixture holding this object) compares
  // once; the repeat counts as equal.
  if (m_bComparing) return true;
  m_bComparing = true;
  const bool equal = CompareWith(other);
  m_bComparing = false;
  return equal;
}

bool NiRoom::CompareWith(const NiObject* other) const {
  if (!NiNode::IsEqualTo(other)) return false;
  const auto* room = NiDynamicCast<NiRoom>(other);
  if (room == nullptr || room->m_kWalls.size() != m_kWalls.size()) return false;
  for (std::size_t i = 0; i < m_kWalls.size(); ++i) {
    const Wall* mine = m_kWalls[i];
    const Wall* theirs = room->m_kWalls[i];
    if ((mine == nullptr) != (theirs == nullptr)) return false;
    if (mine != nullptr && !(mine->m_kModelPlane == theirs->m_kModelPlane)) return false;
  }
  return EqualLists(m_kInPortals, room->m_kInPortals) && EqualLists(m_kOutPortals, room->m_kOutPortals) &&
         EqualLists(m_kFixtures, room->m_kFixtures);
}
