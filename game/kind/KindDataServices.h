#pragma once
// What the kind registry needs from the rest of the client while it loads
// and answers queries. The client fills it in at start-up; tests fill it
// with their own fixtures. Every member may be left empty: the registry
// then answers as for a missing table.
#include <functional>
#include <memory>
#include <string>

#include "game/kind/KindModelSource.h"
#include "game/kind/cltKindItemTable.h"

struct cltItem;
class cltAttackTypeInfoManager;
class cltSkillManager;
class CMagicAttribute;

struct KindDataServices {
  // Folder the data paths ("CharInfo/...", "NChar3D/...") are relative to;
  // empty = the current folder.
  std::string root;
  // The client's run mode; 2 is the client, the only mode that keeps 3D
  // settings, NPC texts and effect numbers.
  int runMode = 2;
  const cltAttackTypeInfoManager* attackTypes = nullptr;
  const cltSkillManager* skills = nullptr;
  const CMagicAttribute* magic = nullptr;
  // Effect number of a name (without regard to case); -1 for "NULL" or an
  // unknown name.
  std::function<int(const char16_t*)> findEffectKind;
  // Number of a sound effect name; -1 when unknown.
  std::function<int(const char16_t*)> findSoundEffect;
  // Loads "NChar3D/n3dcdata.dat"; an empty table (or null) when it cannot
  // be read.
  std::function<std::unique_ptr<KindModelSource>(const std::string& path)> loadModels;
  // Drop groups 0..44 with a name; null otherwise.
  ItemGroupLookup getItemGroup;
  // Display name of an item; null for an unknown item.
  std::function<const char16_t*(int unique, int variant)> getItemName;
  // The hero's game-master level.
  std::function<int()> getHeroGMLevel;
  // The item manager's default item of a kind at a level; false when none.
  std::function<bool(int kind, int level, cltItem* out)> getDefaultKindItem;
  // The default instance of an item unique (enchant value, period); false
  // for an unknown unique.
  std::function<bool(int unique, int enchant, int period, cltItem* out)> makeDefaultItem;
  // True when the item's type is not a counted one (or the item is empty).
  std::function<bool(const cltItem& item)> isPlainKind;
  // The random numbers (0 and above) of the random kind choices, taken
  // modulo the number of candidates; the standard library's rand when empty.
  std::function<int()> random;
};
