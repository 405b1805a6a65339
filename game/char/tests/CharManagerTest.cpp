#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/char/CharServices.h"
#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/item/tests/ItemTestData.h"
#include "platform/MessageBox.h"

namespace {

// A network person bound from outside (ids 1 and 2).
class TestChar : public cltCharCommon {
 public:
  int Action() override {
    ++actions;
    return cltCharCommon::Action();
  }
  bool IsConnected() const override { return connected; }
  void PushIndiEvent(int kind, int, int) override { events.push_back(kind); }
  void PreDelete() override { ++preDeletes; }
  void Die() { order_.code = kOrderDead; }
  int actions = 0;
  int preDeletes = 0;
  bool connected = false;
  std::vector<int> events;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class CharManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = CurrentCharServices();
    log_ = itemtest::TempFolder("charmanager") + "/ErrorLog.txt";
    std::filesystem::remove(log_);
    CurrentCharServices().errorLog = log_.c_str();
    platform::ClearMessageBoxLog();
  }
  void TearDown() override { CurrentCharServices() = saved_; }
  CharServices saved_;
  std::string log_;
};

TEST_F(CharManagerTest, LookupsAnswerNothingOutsideTheirRanges) {
  cltCharManager manager;
  EXPECT_EQ(manager.GetIDByUnique(0), 0);
  EXPECT_EQ(manager.GetIDByUnique(16500), 0);
  EXPECT_EQ(manager.GetClientChar(450), nullptr);
  EXPECT_EQ(manager.GetChar(450), nullptr);  // an empty slot
  EXPECT_NE(manager.GetChar(6), nullptr);
  EXPECT_EQ(manager.GetChar(5), nullptr);
  EXPECT_FALSE(manager.IsValidID(6));

  ASSERT_TRUE(manager.GetChar(40)->SetChar(manager, 40, 12, 4000));
  EXPECT_EQ(manager.GetIDByUnique(4000), 40);
  EXPECT_TRUE(manager.IsValidID(40));
  EXPECT_TRUE(manager.IsAliveID(40));
  EXPECT_TRUE(manager.IsClientID(40));
  EXPECT_EQ(manager.FindCharByKind(12), 40);
  EXPECT_EQ(manager.FindCharByKind(13), -1);
  EXPECT_FALSE(cltCharManager::ReservedCheck(1, 2, 3, 4, 5));

  EXPECT_EQ(manager.DeleteChar(40), 1);
  EXPECT_EQ(manager.GetIDByUnique(4000), 0);
  EXPECT_EQ(manager.DeleteChar(40), 0);
}

TEST_F(CharManagerTest, AFullTableLogsAndShowsTheErrorBox) {
  cltCharManager manager;
  TestChar zero;
  TestChar hero;
  TestChar second;
  manager.LinkChar(1, &hero);
  manager.LinkChar(2, &second);
  ASSERT_TRUE(hero.SetChar(manager, 1, 1, 10));
  ASSERT_TRUE(second.SetChar(manager, 2, 1, 11));
  ASSERT_TRUE(zero.SetChar(manager, 0, 1, 0));
  std::vector<std::unique_ptr<TestChar>> gap;
  for (int id = 3; id < 6; ++id) {
    gap.push_back(std::make_unique<TestChar>());
    manager.LinkChar(id, gap.back().get());
    ASSERT_TRUE(gap.back()->SetChar(manager, id, 2, 3500 + id));
  }
  for (int id = 6; id < 450; ++id) ASSERT_TRUE(manager.GetChar(id)->SetChar(manager, id, 3, 5000 + id)) << id;
  EXPECT_EQ(manager.GetIDManager().GetLiveCount(), 450);
  EXPECT_EQ(manager.GetIDManager().FindFreeID(), 0);

  TestChar extra;
  EXPECT_FALSE(extra.SetChar(manager, 500, 4, 20));
  const std::string log = ReadFile(log_);
  EXPECT_NE(log.find("cltIDManager::AddChar(OverCharOrderIndex)  id:500 kind1:0 kind2:4"), std::string::npos)
      << log;
  EXPECT_EQ(log.find("UnValidID"), std::string::npos);
  const auto boxes = platform::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, u"fd9737495");
  EXPECT_EQ(boxes[0].text, u"4398754:1 500");
  manager.LinkChar(1, nullptr);
  manager.LinkChar(2, nullptr);
  for (int id = 3; id < 6; ++id) manager.LinkChar(id, nullptr);
}

TEST_F(CharManagerTest, IdTableRefusesBadAndRepeatedIds) {
  cltIDManager ids(450, 6);
  EXPECT_EQ(ids.AddChar(450, 1, false), -1);
  EXPECT_EQ(ids.AddChar(-1, 1, false), -1);
  EXPECT_EQ(ids.AddChar(7, 1, true), 0);
  EXPECT_EQ(ids.AddChar(7, 2, false), -1);
  EXPECT_EQ(ids.AddChar(8, 2, false), 1);
  EXPECT_EQ(ids.AddChar(9, 2, false), 2);
  EXPECT_EQ(ids.GetPlayerCount(), 1);
  EXPECT_EQ(ids.FindFreeID(), 6);
  // Removal moves the last live id into the freed position.
  EXPECT_EQ(ids.RemoveChar(7), 1);
  EXPECT_EQ(ids.GetLiveID(0), 9);
  EXPECT_EQ(ids.GetLiveID(1), 8);
  EXPECT_EQ(ids.GetLiveID(2), 0);
  EXPECT_EQ(ids.RemoveChar(7), 0);
  const std::string log = ReadFile(log_);
  EXPECT_NE(log.find("cltIDManager::AddChar(UnValidID)  id:450 kind1:0 kind2:1"), std::string::npos);
  EXPECT_NE(log.find("cltIDManager::AddChar  id:7 kind1:1 kind2:2"), std::string::npos);
}

TEST_F(CharManagerTest, DeletingInsideActionSkipsNoId) {
  cltPersonInfoSet persons;
  cltCharManager manager(&persons);
  std::vector<std::unique_ptr<TestChar>> chars;
  // Ids 10..14 linked from outside so that their steps can be counted.
  for (int id = 10; id < 15; ++id) {
    chars.push_back(std::make_unique<TestChar>());
    manager.LinkChar(id, chars.back().get());
    ASSERT_TRUE(chars.back()->SetChar(manager, id, 5, 4000 + id));
  }
  persons.GetPersonInfo(11)->basic.money = 77;
  chars[1]->Die();             // id 11: deleted; id 14 moves into its position
  chars[3]->Die();             // id 13
  chars[3]->connected = true;  // a connected network person stays
  manager.Action();
  for (auto& c : chars) EXPECT_EQ(c->actions, 1) << c->GetID();
  EXPECT_FALSE(manager.IsValidID(11));
  EXPECT_TRUE(manager.IsValidID(13));
  EXPECT_EQ(chars[1]->preDeletes, 1);
  EXPECT_EQ(persons.GetPersonInfo(11)->basic.money, 0);
  EXPECT_EQ(manager.GetIDByUnique(4011), 0);
  manager.DeleteAllChars();
  EXPECT_EQ(manager.GetLiveID(0), 0);
  for (int id = 10; id < 15; ++id) manager.LinkChar(id, nullptr);
}

TEST_F(CharManagerTest, TheCrowdEventIsPushedAtMostEveryFiveSeconds) {
  cltCharManager manager;
  TestChar hero;
  manager.LinkChar(1, &hero);
  ASSERT_TRUE(hero.SetChar(manager, 1, 1, 10));
  hero.connected = true;
  for (int id = 6; id < 26; ++id) {
    ASSERT_TRUE(manager.GetChar(id)->SetChar(manager, id, 3, 5000 + id));
    manager.GetChar(id)->SetStateWord(cltCharCommon::kStateCounted);
  }
  // 20 counted characters: no event.
  CurrentCharServices().frameTime = 6000;
  manager.Action();
  EXPECT_TRUE(hero.events.empty());
  hero.SetStateWord(cltCharCommon::kStateCounted);  // 21
  CurrentCharServices().frameTime = 12000;
  manager.Action();
  ASSERT_EQ(hero.events.size(), 1u);
  EXPECT_EQ(hero.events[0], 37);
  CurrentCharServices().frameTime = 16999;
  manager.Action();
  EXPECT_EQ(hero.events.size(), 1u);
  CurrentCharServices().frameTime = 17000;
  manager.Action();
  EXPECT_EQ(hero.events.size(), 2u);
  manager.LinkChar(1, nullptr);
}

}  // namespace
