// Fuzz target: the magic manager's side tables and its effects. The first
// byte chooses: 0 the thunder table, 1 the fireball table (the rest is the
// file), anything else the effects: the rest is cut into casts of 54 bytes
// (a 52-byte event, the object type of its magic, and a byte of battle
// state), each handed to CreateEffect, followed by 200 steps of the
// manager during which the camera plays or not by the bits of the input.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/magic/CMagicMgr.h"
#include "game/magic/tests/RecordingMagicHost.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"

namespace {

// One manager for all inputs (its tables are large); every input leaves it
// as it found it: no effects, empty side tables, untouched magic records.
struct State {
  State() {
    folder =
        platform::TempDirectory() + "/vm_fuzz_magic_effects_" + std::to_string(platform::CurrentProcessId());
    platform::MakeDirectories(folder + "/Magic");
    manager = std::make_unique<CMagicMgr>(host, host, folder);
  }
  ~State() {
    manager.reset();
    std::filesystem::remove_all(folder);
  }
  std::string folder;
  magictest::RecordingMagicHost host;
  std::unique_ptr<CMagicMgr> manager;
};

State& Shared() {
  static State state;
  return state;
}

void PrepareHost(magictest::RecordingMagicHost& host, std::uint8_t seed) {
  host.smokeKinds = {{u"SMOKE_THUNDER", 12}, {u"NULL", -1}};
  host.bulletKinds = {{u"BK_FIREBALL", 41}};
  host.speedFactor = static_cast<float>(seed % 4) * 0.5f;
  host.livingSoldiers = {3, 4, 5};
  for (int slot = 1; slot <= 10; ++slot) {
    magictest::TestChar c;
    c.handle = MagicCharHandle{1, slot % 3 == 0 ? -1 : slot};
    c.info.person = slot;
    c.info.currentTarget = (slot * 37 + seed) % 130 - 10;
    host.chars[slot] = c;
    host.uniques[slot] = 3000 + slot * 1000;
    if (slot % 2 == 1) host.validBF.insert(slot);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  State& state = Shared();
  magictest::RecordingMagicHost& host = state.host;
  host = magictest::RecordingMagicHost{};
  PrepareHost(host, data[0]);
  CMagicMgr& manager = *state.manager;
  const int choice = data[0] % 3;
  if (choice < 2) {
    const std::string path =
        state.folder + (choice == 0 ? "/Magic/MagicThunderInfo.ndt" : "/Magic/MagicFireBallInfo.ndt");
    platform::WriteWholeFile(path, data + 1, size - 1);
    if (choice == 0) {
      manager.LoadThunderInfo();
      for (int i = 0; i <= manager.GetThunderInfoCount(); ++i) (void)manager.GetThunderInfo(i);
    } else {
      manager.LoadFireBallInfo();
      for (int i = 0; i <= manager.GetFireBallInfoCount(); ++i) (void)manager.GetFireBallInfo(i);
    }
    static const char kEmpty[] = "\xFF\xFE<\0d\0a\0t\0a\0>\0\n\0";
    platform::WriteWholeFile(path, kEmpty, sizeof(kEmpty) - 1);
    manager.LoadThunderInfo();
    manager.LoadFireBallInfo();
    std::filesystem::remove(path);
    platform::ClearMessageBoxLog();
    return 0;
  }
  constexpr std::size_t kCast = MagicEvent::kByteSize + 2;
  int work = 0;
  std::vector<int> touched;
  std::size_t pos = 1;
  for (; pos + kCast <= size; pos += kCast) {
    const MagicEvent event = MagicEvent::Read(data + pos);
    const std::uint8_t objectType = data[pos + MagicEvent::kByteSize];
    const std::uint8_t battle = data[pos + MagicEvent::kByteSize + 1];
    if (MagicInfo* info = manager.GetAttributeTable()->GetMagicInfo(event.magicKind)) {
      touched.push_back(event.magicKind);
      info->objectType = static_cast<std::int8_t>(objectType) % 9;
      const_cast<MagicAttributeRecord*>(manager.GetAttribute(event.magicKind, 0, 0, 0))->flags = battle & 1u;
    }
    host.battleField = (battle & 2u) != 0;
    host.freeSlotsLeft = battle >> 4;
    const int slot = manager.CreateEffect(event);
    if ((battle & 4u) != 0) manager.SetEffectTarget(slot, event.caster, event.target, &work);
    if ((battle & 8u) != 0) host.cameraWork = &work;
  }
  const std::uint8_t* bits = data + pos;
  const std::size_t bitBytes = size - pos;
  for (int step = 0; step < 200; ++step) {
    host.frameTime += 16;
    host.cameraPlaying = bitBytes > 0 && ((bits[(step / 8) % bitBytes] >> (step % 8)) & 1u) != 0;
    manager.Action();
    host.calls.clear();
  }
  manager.DeleteAllEffects();
  for (int kind : touched) {
    manager.GetAttributeTable()->GetMagicInfo(kind)->objectType = 0;
    const_cast<MagicAttributeRecord*>(manager.GetAttribute(kind, 0, 0, 0))->flags = 0;
  }
  platform::ClearMessageBoxLog();
  return 0;
}
