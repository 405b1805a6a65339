// Fuzz target: the tab-separated tables of the kind registry and the ten
// combat tables (the five attack tables and the five magic tables). The
// first byte chooses the loader (modulo 15), the rest is the file it reads.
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
  s.folder =
      platform::TempDirectory() + "/vm_fuzz_kind_tables_" + std::to_string(platform::CurrentProcessId());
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

// The attack table of a choice, at the path its loader opens.
const char* AttackTablePath(int choice) {
  switch (choice) {
    case 8:
      return "CharInfo/AttackType.ndt";
    case 11:
      return "CharInfo/EscapeRate.ndt";
    case 12:
      return "LANG/KOR/CharInfo/WpnType.ndt";
    case 13:
      return "CharInfo/EquipType.ndt";
    default:
      return "CharInfo/BF_AttackType.ndt";
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  State& state = Shared();
  const std::string path = state.folder + "/table.ndt";
  platform::WriteWholeFile(path, data + 1, size - 1);
  const int choice = data[0] % 15;
  switch (choice) {
    case 0:
      state.kinds->LoadCharAttackInfo(path);
      break;
    case 1:
      state.kinds->LoadCharSoundEffectInfo(path);
      break;
    case 2:
      state.kinds->SetCharEtcInfo(path);
      break;
    case 3:
      state.kinds->SetOneLevelSolInfoData(path);
      break;
    case 4:
      state.kinds->LoadCharMonsterInfo(path);
      break;
    // The three attribute files: Magic.ndt first, MagicPVP.ndt overlaid on
    // the PvP slot, BF_Magic.ndt into the battle-field slot.
    case 5:
      state.magic->Reset();
      state.magic->ReadAttribute(path, 0, false);
      break;
    case 9:
      state.magic->Reset();
      state.magic->ReadAttribute(path, 1, true);
      break;
    case 10:
      state.magic->Reset();
      state.magic->ReadAttribute(path, 2, false);
      break;
    case 6:
      state.magic->ReadAnimation(path);
      break;
    case 7:
      state.magic->ReadEtcInfo(path);
      break;
    default: {
      // The five attack tables are read by the manager's constructor; only
      // the chosen one exists.
      const std::string table = state.folder + "/" + AttackTablePath(choice);
      platform::MakeDirectories(std::filesystem::path(table).parent_path().string());
      platform::CopyFileTo(path, table, true);
      cltAttackTypeInfoManager::Environment environment;
      environment.root = state.folder;
      environment.findProjectileKind = [](const char16_t* name) { return name[0] == u'B' ? 4 : 0; };
      cltAttackTypeInfoManager manager(environment);
      std::filesystem::remove(table);
      break;
    }
  }
  platform::ClearMessageBoxLog();
  return 0;
}
