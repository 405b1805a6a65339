#include "engine/portal/NiPortalSDM.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/portal/NiOldWall.h"
#include "engine/portal/NiPortal.h"
#include "engine/portal/NiRoom.h"
#include "engine/portal/NiRoomGroup.h"

NiImplementSDM(NiPortal, "NiMesh NiFloodgate NiMain")

    void NiPortalSDM::SetUp() {
  NiObjectStream::RegisterLoader("NiPortal", NiPortal::CreateObject);
  NiObjectStream::RegisterLoader("NiRoom", NiRoom::CreateObject);
  NiObjectStream::RegisterLoader("NiRoomGroup", NiRoomGroup::CreateObject);
  NiObjectStream::RegisterLoader("NiWall", NiOldWall::CreateObject);
}

void NiPortalSDM::TearDown() {
  NiObjectStream::UnregisterLoader("NiPortal");
  NiObjectStream::UnregisterLoader("NiRoom");
  NiObjectStream::UnregisterLoader("NiRoomGroup");
  NiObjectStream::UnregisterLoader("NiWall");
}
