// The small services of the client's base and the start-up constructors of
// the game tables.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "client/cltCommonLogic.h"
#include "client/common/GxRoadPointSystemClient.h"
#include "client/common/cltEffectManager.h"
#include "client/common/cltEventCharManager.h"
#include "client/common/cltGuildIndunManager.h"
#include "client/common/cltPCRoomManager.h"
#include "client/common/cltQuizBankInfoManager.h"
#include "client/common/cltVillageManager.h"
#include "client/startup/LanguageCodes.h"
#include "client/startup/tests/StartupFixture.h"
#include "game/map/cltMapManager.h"
#include "game/villages/cltBaterPostManager.h"
#include "game/villages/cltStructureManager.h"
#include "game/villages/cltVillage.h"
#include "platform/MessageBox.h"
#include "support/TextTables.h"

namespace {

// A base whose frame steps are recorded and whose data version is chosen.
class ServiceLogic : public cltCommonLogic {
 public:
  ServiceLogic() : cltCommonLogic(u"Verimonde Online", nullptr, nullptr, 2, 2) {}
  void SetDataVersion(std::int32_t version) { m_iDataVersion = version; }

  std::vector<std::string> steps;
  int input = 0;
  int first = 1;

 protected:
  int InputOperation() override {
    steps.emplace_back("input");
    return input;
  }
  int ClientAction1() override {
    steps.emplace_back("first");
    return first;
  }
  int ClientAction2() override {
    steps.emplace_back("second");
    return 1;
  }
};

std::u16string Text(const char16_t* text) { return text == nullptr ? u"(null)" : std::u16string(text); }

}  // namespace

TEST(CommonServices, VersionText) {
  InstallFolder folder;
  ServiceLogic logic;
  const struct {
    std::int32_t version;
    bool ok;
    const char16_t* text;
  } cases[] = {
      {20103, true, u"2.01.03"},    {123456, true, u"12.34.56"}, {20003, false, u"untouched"},
      {20100, false, u"untouched"}, {103, false, u"untouched"},  {0, false, u"untouched"},
  };
  for (const auto& c : cases) {
    logic.SetDataVersion(c.version);
    char16_t out[cltCommonLogic::kVersionTextCapacity] = u"untouched";
    EXPECT_EQ(logic.GetVersionText(out), c.ok) << c.version;
    EXPECT_EQ(std::u16string(out), c.text) << c.version;
  }
  EXPECT_FALSE(logic.GetVersionText(nullptr));
}

TEST(CommonServices, StructureManagersByType) {
  InstallFolder folder;
  platform::MakeDirectory("Config");
  ServiceLogic logic;
  logic.CreateManagers();
  platform::ClearMessageBoxLog();
  for (int type : {1, 2, 4, 8, 15, 22, 26, 28, 29, 30, 31, 32}) {
    cltStructureManager* manager = logic.GetStructureManager(type);
    ASSERT_NE(manager, nullptr) << type;
    EXPECT_EQ(manager->GetStructureKind(), type);
  }
  EXPECT_EQ(logic.GetStructureManager(32), static_cast<cltStructureManager*>(logic.pclBaterPostManager));
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  EXPECT_EQ(logic.GetStructureManager(3), nullptr);
  ASSERT_EQ(platform::MessageBoxLog().size(), 1u);
  EXPECT_EQ(platform::MessageBoxLog()[0].caption, u"vdfdf");
  EXPECT_EQ(platform::MessageBoxLog()[0].text, u"ydfdsf:3");
}

TEST(CommonServices, EnemyTypesAndNames) {
  char16_t npc[] = u"enemytype_allnpc";
  EXPECT_EQ(cltCommonLogic::FindEnemyType(npc), 2);
  EXPECT_EQ(std::u16string(npc), u"ENEMYTYPE_ALLNPC");  // the caller's buffer is upper case now
  char16_t pc[] = u"EnemyType_AllPC";
  EXPECT_EQ(cltCommonLogic::FindEnemyType(pc), 1);
  char16_t longer[] = u"ENEMYTYPE_ALLPCX";
  EXPECT_EQ(cltCommonLogic::FindEnemyType(longer), 0);
  char16_t shorter[] = u"ENEMYTYPE_ALL";
  EXPECT_EQ(cltCommonLogic::FindEnemyType(shorter), 0);
  EXPECT_EQ(cltCommonLogic::FindEnemyType(nullptr), 0);
  EXPECT_EQ(Text(cltCommonLogic::GetEnemyTypeName(2)), u"ENEMYTYPE_ALLNPC");
  EXPECT_EQ(cltCommonLogic::GetEnemyTypeName(3), nullptr);
  EXPECT_EQ(Text(cltCommonLogic::GetEnemyTypeNameAt(0)), u"ENEMYTYPE_ALLPC");
  EXPECT_EQ(cltCommonLogic::GetEnemyTypeNameAt(2), nullptr);
  EXPECT_EQ(cltCommonLogic::GetEnemyTypeCount(), 2);

  EXPECT_TRUE(cltCommonLogic::IsUsableName(u"Arin"));
  EXPECT_FALSE(cltCommonLogic::IsUsableName(u"*Arin"));
  EXPECT_FALSE(cltCommonLogic::IsUsableName(u""));
  EXPECT_FALSE(cltCommonLogic::IsUsableName(nullptr));
}

TEST(CommonServices, CharacterStateTexts) {
  const struct {
    int state;
    int plain;
    int flagged;
  } rows[] = {{0, 517, 2967}, {1, 516, 2967},  {2, 515, 2967}, {3, 1880, 2967},
              {4, 518, 518},  {5, 1097, 1097}, {6, 519, 519},  {7, 520, 520}};
  for (const auto& row : rows) {
    EXPECT_EQ(Text(cltCommonLogic::GetCharStateText(row.state, false)), Text(GetInterfaceText(row.plain)));
    EXPECT_EQ(Text(cltCommonLogic::GetCharStateText(row.state, true)), Text(GetInterfaceText(row.flagged)));
  }
  EXPECT_EQ(cltCommonLogic::GetCharStateText(8, false), nullptr);
  EXPECT_EQ(cltCommonLogic::GetCharStateText(8, true), nullptr);
  EXPECT_EQ(cltCommonLogic::GetCharStateText(-1, true), nullptr);
}

TEST(CommonServices, LocalizedPaths) {
  InstallFolder folder;
  std::u16string saved(g_wszLanguageCode);
  std::char_traits<char16_t>::copy(g_wszLanguageCode, u"eng", 4);
  InstallFolder::Write("LANG/eng/Dialog/Found.ddf", "x");
  char16_t out[64];
  ASSERT_TRUE(cltCommonLogic::LocalizePath(out, u"LANG/kor/Dialog/Found.ddf", 64));
  EXPECT_EQ(std::u16string(out), u"LANG/eng/Dialog/Found.ddf");
  ASSERT_TRUE(cltCommonLogic::LocalizePath(out, u"lang/KOR/Dialog/Missing.ddf", 64));
  EXPECT_EQ(std::u16string(out), u"lang/kor/Dialog/Missing.ddf");  // no English file: Korean
  ASSERT_TRUE(cltCommonLogic::LocalizePath(out, u"Dialog/Main.ddf", 64));
  EXPECT_EQ(std::u16string(out), u"Dialog/Main.ddf");
  ASSERT_TRUE(cltCommonLogic::LocalizePath(out, u"LANG/eng/Dialog/AlsoMissing.ddf", 64));
  EXPECT_EQ(std::u16string(out), u"LANG/eng/Dialog/AlsoMissing.ddf");  // nothing changed
  ASSERT_TRUE(cltCommonLogic::LocalizePath(out, u"Dialog/Main.ddf", 10));
  EXPECT_EQ(std::u16string(out), u"Dialog/Ma");  // cut to the capacity
  EXPECT_FALSE(cltCommonLogic::LocalizePath(out, u"LANG/eng", 64));
  EXPECT_FALSE(cltCommonLogic::LocalizePath(nullptr, u"Dialog/Main.ddf", 64));
  EXPECT_FALSE(cltCommonLogic::LocalizePath(out, nullptr, 64));
  std::char_traits<char16_t>::copy(g_wszLanguageCode, saved.c_str(), saved.size() + 1);
}

TEST(CommonServices, GameLogicRunsItsTwoPhases) {
  InstallFolder folder;
  ServiceLogic logic;
  g_bFramePhase = 0;
  logic.GameAction(0);  // no map manager: nothing
  EXPECT_TRUE(logic.steps.empty());

  logic.pclMapManager = new cltMapManager();
  logic.GameAction(1);  // no current map: nothing
  EXPECT_TRUE(logic.steps.empty());
  logic.pclMapManager->SetCurrentMap(5);
  for (int frame = 0; frame < 3; ++frame) logic.GameAction(1);
  const std::vector<std::string> expected = {"input", "first", "input",  "second",
                                             "first", "input", "second", "first"};
  EXPECT_EQ(logic.steps, expected);
  EXPECT_EQ(logic.GetFrameCounter(), 2u);

  // The input step may take the frame.
  logic.steps.clear();
  logic.input = 1;
  logic.GameAction(1);
  EXPECT_EQ(logic.steps, std::vector<std::string>{"input"});

  // A first phase that asks for nothing leaves the second phase out.
  logic.input = 0;
  logic.first = 0;
  logic.steps.clear();
  logic.GameAction(1);
  logic.GameAction(1);
  EXPECT_EQ(logic.steps, (std::vector<std::string>{"input", "second", "first", "input", "first"}));
  logic.SetFrameCounter(40);
  EXPECT_EQ(logic.GetFrameCounter(), 40u);
  g_bFramePhase = 0;
}

TEST(StartupConstructors, TablesStartEmptyWithTheirMarks) {
  cltPCRoomManager pcRoom;
  for (int i = 0; i < cltPCRoomManager::kEntries; ++i) {
    const cltPCRoomEntry& entry = pcRoom.GetEntry(i);
    EXPECT_EQ(entry.id, 0);
    for (std::int32_t value : entry.values) EXPECT_EQ(value, 43) << i;
  }
  cltEffectManager effects;
  EXPECT_EQ(effects.GetEntry(0).index, -1);
  EXPECT_EQ(effects.GetEntry(cltEffectManager::kEntries - 1).index, -1);
  EXPECT_EQ(effects.GetEntry(400).values[0], 0);

  cltEventCharManager eventChars;
  EXPECT_EQ(eventChars.GetTable().GetBlockCount(), 26);
  const cltEventCharGroup& group = eventChars.GetTable().GetGroup(cltEventCharTable::kGroups - 1);
  EXPECT_EQ(group.index, -1);
  EXPECT_EQ(group.active, 1);
  EXPECT_EQ(group.state, 0);

  cltQuizBankInfoManager quiz;
  for (int i = 0; i < cltQuizBankInfoManager::kLists; ++i) EXPECT_TRUE(quiz.GetList(i).empty());
  cltGuildIndunManager guildIndun;
  EXPECT_EQ(guildIndun.GetTableCount(), 0);
  GxRoadPointSystemClient roadPoints;
  EXPECT_EQ(roadPoints.GetSelectedIndex(), -1);
  EXPECT_EQ(roadPoints.GetCounter(), 0);
  EXPECT_GE(roadPoints.GetNameBuckets(), GxRoadPointSystemClient::kNameBuckets);
}

TEST(StartupConstructors, VillagesStartEmptyAndAreFoundByName) {
  std::array<cltStructureManager*, cltVillageManager::kStructureKinds> structures{};
  cltVillageManager villages(2, structures);
  for (int slot = 0; slot < cltVillageManager::kVillageSlots; ++slot) {
    EXPECT_EQ(villages.GetVillage(slot), nullptr) << slot;
  }
  EXPECT_EQ(villages.FindVillageByName(nullptr), -1);
  EXPECT_EQ(villages.FindVillageByName(u"Lunea"), -1);
  ASSERT_TRUE(villages.SetVillage(3, new cltVillage(u"Lunea")));
  ASSERT_TRUE(villages.SetVillage(7, new cltVillage(u"Lunea")));
  ASSERT_TRUE(villages.SetVillage(5, new cltVillage(u"Sorin")));
  EXPECT_FALSE(villages.SetVillage(100, nullptr));
  EXPECT_EQ(villages.FindVillageByName(u"Lunea"), 3);
  EXPECT_EQ(villages.FindVillageByName(u"Sorin"), 5);
  EXPECT_EQ(villages.FindVillageByName(u"Lune"), -1);
}
