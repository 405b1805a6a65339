// Writes the portal fuzz target's seed scene files into a folder: a room
// group of two rooms joined by portals both ways with a shell, a room
// with an older wall among its children, and a single portal.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/main/init/NiInit.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/portal/NiOldWall.h"
#include "engine/portal/NiPortal.h"
#include "engine/portal/NiPortalSDM.h"
#include "engine/portal/NiRoom.h"
#include "engine/portal/NiRoomGroup.h"

using scenetools::Bytes;
using scenetools::SceneBuilder;

namespace {

bool WriteFile(const std::string& path, const Bytes& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

NiPortalPtr Portal(float x, NiAVObject* target, bool facingPlusX) {
  NiPortalPtr portal = new NiPortal;
  std::vector<NiPoint3> corners = {{x, -1, -1}, {x, -1, 1}, {x, 1, 1}, {x, 1, -1}};
  if (facingPlusX) std::swap(corners[1], corners[3]);
  portal->SetVertices(corners);
  portal->SetTarget(target);
  return portal;
}

NiRoomPtr Room(const char* name, float from, float to) {
  NiRoomPtr room = new NiRoom;
  room->SetName(name);
  room->AddWall(NiPlane(NiPoint3(1, 0, 0), from));
  room->AddWall(NiPlane(NiPoint3(-1, 0, 0), -to));
  NiNodePtr fixture = SceneBuilder::MakeNode(name, NiPoint3((from + to) * 0.5f, 0, 0));
  room->AddFixture(fixture);
  room->AttachChild(fixture);
  return room;
}

bool WriteSeeds(const std::string& folder) {
  NiRoomGroupPtr group = new NiRoomGroup;
  NiRoomPtr a = Room("A", -10, 5);
  NiRoomPtr b = Room("B", 5, 20);
  NiPortalPtr forward = Portal(5, b, false);
  NiPortalPtr back = Portal(5, a, true);
  a->AddOutPortal(forward);
  a->AttachChild(forward);
  b->AddInPortal(forward);
  b->AddOutPortal(back);
  b->AttachChild(back);
  a->AddInPortal(back);
  group->AddRoom(a);
  group->AddRoom(b);
  group->AttachChild(a);
  group->AttachChild(b);
  NiNodePtr shell = SceneBuilder::MakeNode("Shell");
  group->SetShell(shell);
  group->AttachChild(shell);

  NiRoomPtr walled = Room("Walled", 0, 1);
  NiPointer<NiOldWall> wall = new NiOldWall;
  wall->SetPlane(NiPlane(NiPoint3(0, 1, 0), 2.0f));
  walled->AttachChild(wall);

  NiPortalPtr single = Portal(3, nullptr, false);
  bool ok = WriteFile(folder + "/two_rooms_both_ways.nif", SceneBuilder::Save({group.Get()}));
  ok = WriteFile(folder + "/room_with_older_wall.nif", SceneBuilder::Save({walled.Get()})) && ok;
  ok = WriteFile(folder + "/single_portal.nif", SceneBuilder::Save({single.Get()})) && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || !NiInit()) {
    std::fprintf(stderr, "usage: vm_portal_seeds <corpus folder>\n");
    return 1;
  }
  const bool ok = WriteSeeds(argv[1]);
  NiShutdown();
  return ok ? 0 : 1;
}
