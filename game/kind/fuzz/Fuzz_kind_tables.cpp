// Fuzz target: the tab-separated tables of the kind registry, the magic
// tables and the attack-type tables. The first byte chooses the loader, the
// rest is the file it reads.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "game/attack/cltAttackTypeInfoManager.h"
#include "game/kind/cltKindInfoSet.h"
#include "game/magic/CMagicAttribute.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"

namespace {

struct State {
  ~State() {
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }
  std::string folder;
  std::unique_ptr<cltAttackTypeInfoManager> attackTypes;
  std::unique_ptr<CMagicAttribute> magic;
  std::unique_ptr<cltKindInfoSet> kinds;
};

void Init(State& s) {
  s.folder = platform::TempDirectory() + "/vm_fuzz_kind_tables_" + std::to_string(platform::CurrentProcessId());
  platform::MakeDirectories(s.folder + "/CharInfo");
  cltAttackTypeInfoManager::Environment environment;
  environment.root = s.folder;
  s.attackTypes = std::make_unique<cltAttackTypeInfoManager>(environment);
  s.magic = std::make_unique<CMagicAttribute>();
  KindDataServices services;
  services.root = s.folder;
  services.attackTypes = s.attackTypes.get();
  services.magic = s.magic.get();
  services.findEffectKind = [](const char16_t*) { return 3; };
  services.findSoundEffect = [](const char16_t*) { return 7; };
  s.kinds = std::make_unique<cltKindInfoSet>(services);
  platform::ClearMessageBoxLog();
}

State& Shared() {
  static State state;
  if (!state.kinds) Init(state);
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  State& state = Shared();
  const std::string path = state.folder + "/table.ndt";
  platform::WriteWholeFile(path, data + 1, size - 1);
  switch (data[0] % 9) {
    case 0: state.kinds->LoadCharAttackInfo(path); break;
    case 1: state.kinds->LoadCharSoundEffectInfo(path); break;
    case 2: state.kinds->SetCharEtcInfo(path); break;
    case 3: state.kinds->SetOneLevelSolInfoData(path); break;
    case 4: state.kinds->LoadCharMonsterInfo(path); break;
    case 5: state.magic->ReadAttribute(path, data[0] / 9 % 3, (data[0] & 0x80) != 0); break;
    case 6: state.magic->ReadAnimation(path); break;
    case 7: state.magic->ReadEtcInfo(path); break;
    default: {
      // The attack-type tables are read by the manager's constructor.
      platform::CopyFileTo(path, state.folder + "/CharInfo/AttackType.ndt", true);
      platform::CopyFileTo(path, state.folder + "/CharInfo/EquipType.ndt", true);
      cltAttackTypeInfoManager::Environment environment;
      environment.root = state.folder;
      cltAttackTypeInfoManager manager(environment);
      break;
    }
  }
  platform::ClearMessageBoxLog();
  return 0;
}
