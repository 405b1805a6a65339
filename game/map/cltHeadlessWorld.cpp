#include "game/map/cltHeadlessWorld.h"

#include <cstdlib>
#include <vector>

#include "platform/FileSystem.h"

void cltHeadlessWorld::SelectWorld(int world) {
  if (world >= 0 && world < kWorlds) current_ = world;
}

void cltHeadlessWorld::ReleaseWorldMap(int world) {
  if (world < 0 || world >= kWorlds) return;
  worlds_[world] = World{};
  ++releases_;
}

void cltHeadlessWorld::LoadDescription(std::string_view description) {
  World& w = worlds_[current_];
  w.kind = 0;
  if (description.substr(0, 5) == "kind ") {
    const std::size_t end = description.find('\n');
    const std::string number(
        description.substr(5, end == std::string_view::npos ? std::string_view::npos : end - 5));
    w.kind = std::atoi(number.c_str());
    description = end == std::string_view::npos ? std::string_view{} : description.substr(end + 1);
  }
  w.grid.Parse(description);
  w.loaded = true;
}

bool cltHeadlessWorld::LoadWorld(const char* path) {
  if (path == nullptr) return false;
  std::string relative(path);
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  while (relative.rfind("./", 0) == 0) relative.erase(0, 2);
  const std::string full = root_.empty() ? relative : root_ + "/" + relative;
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadWholeFile(full, bytes)) return false;
  LoadDescription(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  worlds_[current_].path = path;
  return true;
}
