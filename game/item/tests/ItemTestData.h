#pragma once
// Fixtures of the item tests: a few text tables loaded once per program,
// a catalogue with the item types and hand-made records, and a person
// record with its mercenaries.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/common/GameText.h"
#include "game/item/ItemPersonView.h"
#include "game/item/cltItem.h"
#include "game/item/cltItemManager.h"

namespace itemtest {

// Loads the TextMgr, Interface, Item, ItemHelper and story-book tables of
// the tests (once per program).
void LoadTexts();

std::string TempFolder(const std::string& name);
std::string U8(const char16_t* text);
// UTF-16LE bytes with a byte-order mark, lines joined by CR LF.
std::vector<std::uint8_t> Table(const std::vector<std::u16string>& lines);
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The messages of the catalogue's error log, one a line (without the date
// and time), and its removal.
std::vector<std::u16string> ErrorLog(const cltItemManager& manager);
void ClearErrorLog(const cltItemManager& manager);
// A catalogue with the 66 item types registered. Unless the services name
// another one, its error log is a fresh file of the test program's own.
std::unique_ptr<cltItemManager> MakeManager(ItemDataServices services = {});
// Registers an item of a type (no variants); `fill` sets further fields.
cltItemInfo* AddItem(cltItemManager& manager, int unique, int type,
                     const std::function<void(cltItemInfo&)>& fill = nullptr);

struct FakeSol {
  int kind = 0;
  int level = 1;
  int statSum = 0;
  int counter = 0;
  std::map<int, int> skills;
  std::uint64_t unique = 0;
  cltItem items[ItemPersonView::kItemSlots];
};

struct FakeKind {
  int jobType = 1;
  int group = 0;
  std::uint64_t attributes = 0;
  std::vector<int> forbiddenTypes;
};

class FakePerson : public ItemPersonView {
 public:
  FakeSol sols[kSolCount];
  std::map<int, FakeKind> kinds;
  std::int32_t serviceValue = 0;

  const cltItem* GetSolItems(int s) const override {
    return s >= 0 && s < kSolCount ? sols[s].items : nullptr;
  }
  int GetSolKind(int s) const override { return sols[s].kind; }
  int GetSolLevel(int s) const override { return sols[s].level; }
  int GetSolStatPointSum(int s) const override { return sols[s].statSum; }
  int GetSolCounter(int s) const override { return sols[s].counter; }
  int GetSolSkillLevel(int s, int skill) const override {
    auto it = sols[s].skills.find(skill);
    return it != sols[s].skills.end() ? it->second : -1;
  }
  std::uint64_t GetSolUnique(int s) const override { return sols[s].unique; }
  std::int32_t GetServiceValue() const override { return serviceValue; }
  int GetKindJobType(int kind) const override { return Kind(kind).jobType; }
  int GetKindGroupValue(int kind) const override { return Kind(kind).group; }
  bool KindHasAttribute(int kind, std::uint64_t mask) const override {
    return (Kind(kind).attributes & mask) != 0;
  }
  bool KindMayUseItemType(int kind, int type) const override {
    for (int t : Kind(kind).forbiddenTypes) {
      if (t == type) return false;
    }
    return true;
  }

 private:
  FakeKind Kind(int kind) const {
    auto it = kinds.find(kind);
    return it != kinds.end() ? it->second : FakeKind{};
  }
};

}  // namespace itemtest
