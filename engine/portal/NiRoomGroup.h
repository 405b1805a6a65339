#pragma once
// The rooms of one portal scene and the shell drawn when the camera is in
// none of them. Culled, the group finds the camera's room (the room it
// was last found in first, then the rooms in list order) and culls from
// it with a portal culling process of its own, starting from the camera's
// full frustum. Outside every room the shell is drawn; without a shell the
// last room is.
//
// Stored after the node data as the shell's link, the u32 room count and
// the rooms' links from the last room to the first.
#include <cstdint>
#include <vector>

#include "engine/main/scene/NiNode.h"
#include "engine/portal/NiRoom.h"

class NiRoomGroup : public NiNode {
  NiDeclareType

      public : NiRoomGroup() = default;
  ~NiRoomGroup() override = default;
  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

  NiAVObject* GetShell() const { return m_spShell; }
  void SetShell(NiAVObject* shell) { m_spShell = shell; }
  void AddRoom(NiRoom* room) { m_kRooms.emplace_back(room); }
  const std::vector<NiRoomPtr>& GetRooms() const { return m_kRooms; }
  NiRoom* GetLastRoom() const { return m_spLastRoom; }
  // The first room in list order that holds the point, or null.
  NiRoomPtr FindRoom(const NiPoint3& point) const;

  void Cull(NiCullingProcess& culler) override;

  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

 private:
  bool CompareWith(const NiObject* other) const;

  NiAVObjectPtr m_spShell;
  std::vector<NiRoomPtr> m_kRooms;
  NiRoomPtr m_spLastRoom;
  mutable bool m_bComparing = false;
};

using NiRoomGroupPtr = NiPointer<NiRoomGroup>;
