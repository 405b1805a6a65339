#include "engine/portal/NiRoomGroup.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/portal/NiPortalCullingProcess.h"

NiImplementType(NiRoomGroup, NiNode);

NiObject* NiRoomGroup::CreateObject(const char**, std::uint32_t) { return new NiRoomGroup; }

NiRoomPtr NiRoomGroup::FindRoom(const NiPoint3& point) const {
  for (const NiRoomPtr& room : m_kRooms) {
    if (room != nullptr && room->ContainsPoint(point)) return room;
  }
  return nullptr;
}

void NiRoomGroup::Cull(NiCullingProcess& culler) {
  const NiCamera* camera = culler.GetCamera();
  if (camera == nullptr) return;
  const NiPoint3 eye = camera->GetWorldTranslate();
  NiRoomPtr room = m_spLastRoom != nullptr && m_spLastRoom->ContainsPoint(eye) ? m_spLastRoom : FindRoom(eye);
  if (room != nullptr) {
    m_spLastRoom = room;
    // The local process shares the outer process's table and starts from
    // the camera's whole frustum.
    NiPortalCullingProcess local(culler.GetVisibleSet(), culler.GetSyncTable());
    local.Cull(camera, room, culler.GetVisibleSet());
    return;
  }
  if (m_spShell != nullptr) {
    m_spLastRoom = nullptr;
    if (!m_spShell->GetAppCulled()) culler.ProcessObject(m_spShell);
    return;
  }
  if (m_spLastRoom != nullptr && !m_spLastRoom->GetAppCulled()) culler.ProcessObject(m_spLastRoom);
}

void NiRoomGroup::LoadBinary(NiObjectStream& stream) {
  NiNode::LoadBinary(stream);
  stream.ReadLinkID();
  stream.ReadLinkIDList();
}

void NiRoomGroup::ResolveLinks(NiObjectStream& stream) {
  NiNode::ResolveLinks(stream);
  m_spShell = stream.ResolveNextLinkAs<NiAVObject>();
  const std::uint32_t count = stream.NextLinkCount();
  for (std::uint32_t i = 0; i < count; ++i) {
    // Saved last to first: each room goes to the front.
    if (NiRoom* room = stream.ResolveNextLinkAs<NiRoom>()) m_kRooms.insert(m_kRooms.begin(), NiRoomPtr(room));
  }
}

bool NiRoomGroup::RegisterForSave(NiObjectStream& stream) {
  if (!NiNode::RegisterForSave(stream)) return false;
  if (m_spShell != nullptr) m_spShell->RegisterForSave(stream);
  for (const NiRoomPtr& room : m_kRooms) {
    if (room != nullptr) room->RegisterForSave(stream);
  }
  return true;
}

void NiRoomGroup::SaveBinary(NiObjectStream& stream) {
  NiNode::SaveBinary(stream);
  stream.WriteLinkID(m_spShell);
  std::uint32_t count = 0;
  for (const NiRoomPtr& room : m_kRooms) count += room != nullptr ? 1 : 0;
  stream.WriteValue(count);
  for (auto it = m_kRooms.rbegin(); it != m_kRooms.rend(); ++it) {
    if (*it != nullptr) stream.WriteLinkID(*it);
  }
}

bool NiRoomGroup::IsEqualTo(const NiObject* other) const {
  // A list that leads back here (a fixture holding this object) compares
  // once; the repeat counts as equal.
  if (m_bComparing) return true;
  m_bComparing = true;
  const bool equal = CompareWith(other);
  m_bComparing = false;
  return equal;
}

bool NiRoomGroup::CompareWith(const NiObject* other) const {
  if (!NiNode::IsEqualTo(other)) return false;
  const auto* group = NiDynamicCast<NiRoomGroup>(other);
  if (group == nullptr || (m_spShell == nullptr) != (group->m_spShell == nullptr)) return false;
  if (m_spShell != nullptr && !m_spShell->IsEqualTo(group->m_spShell)) return false;
  if (m_kRooms.size() != group->m_kRooms.size()) return false;
  for (std::size_t i = 0; i < m_kRooms.size(); ++i) {
    if ((m_kRooms[i] == nullptr) != (group->m_kRooms[i] == nullptr)) return false;
    if (m_kRooms[i] != nullptr && !m_kRooms[i]->IsEqualTo(group->m_kRooms[i])) return false;
  }
  return true;
}
