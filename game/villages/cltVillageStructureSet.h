#pragma once
// The set of village structure kinds (at most 100 entries): each entry has
// its structure unique (whose low 16 bits are the kind a village slot
// stores), the index of its built flag and its display name. The client
// creates it once at start-up, in its fixed order, and destroys it with the
// client.
#include <cstdint>
#include <string>
#include <vector>

class cltVillageStructureSet {
 public:
  static constexpr int kMaxEntries = 100;
  struct Entry {
    std::int32_t unique = 0;
    std::int32_t flagIndex = -1;
    std::u16string name;
  };

  cltVillageStructureSet();
  ~cltVillageStructureSet();
  cltVillageStructureSet(const cltVillageStructureSet&) = delete;
  cltVillageStructureSet& operator=(const cltVillageStructureSet&) = delete;

  // False when the set is full.
  bool AddEntry(Entry entry);
  // The entry index 0..99 of a structure unique; -1 when none.
  int FindIndex(std::int32_t unique) const;
  const char16_t* GetName(int index) const;
  // The built-flag index of a kind (low 16 bits of a unique); -1 when none.
  int GetFlagIndexOfKind(std::int32_t kind) const;

 private:
  std::vector<Entry> entries_;
};
