#include "support/NProcessNameList.h"

#include <gtest/gtest.h>

#include "platform/Process.h"

#include <string>
#include <vector>

namespace {

std::vector<std::u16string>* g_running = nullptr;

bool FakeSnapshot(std::vector<std::u16string>& names) {
  if (g_running == nullptr) return false;
  names = *g_running;
  return true;
}

TEST(NProcessNameListTest, CapacityIsFixed) {
  NProcessNameList one(1);
  EXPECT_TRUE(one.Add(u"PlayVerimonde.exe"));
  EXPECT_FALSE(one.Add(u"Other.exe"));
  EXPECT_EQ(one.Count(), 1);
  NProcessNameList none(0);
  EXPECT_FALSE(none.Add(u"a.exe"));
}

TEST(NProcessNameListTest, ComparesRunningNamesWithoutRegardToCase) {
  NProcessNameList list(2);
  list.Add(u"PlayVerimonde.exe");
  list.Add(std::u16string(200, u'n').c_str());  // kept to 127 characters
  EXPECT_TRUE(list.IsAnyRunning({u"explorer.exe", u"PLAYVERIMONDE.EXE"}));
  EXPECT_FALSE(list.IsAnyRunning({u"explorer.exe", u"PlayVerimonde.exe.bak"}));
  EXPECT_TRUE(list.IsAnyRunning({std::u16string(127, u'N')}));
  EXPECT_FALSE(list.IsAnyRunning({std::u16string(200, u'n')}));

  std::vector<std::u16string> running = {u"init", u"playverimonde.exe"};
  g_running = &running;
  NProcessNameList::SetSnapshotSource(&FakeSnapshot);
  EXPECT_TRUE(list.IsAnyRunning());
  running = {u"init"};
  EXPECT_FALSE(list.IsAnyRunning());
  g_running = nullptr;  // no snapshot: nothing is seen to run
  EXPECT_FALSE(list.IsAnyRunning());
  NProcessNameList::SetSnapshotSource(&platform::RunningProcessNames);
}

TEST(NProcessNameList, SystemSnapshotSeesThisProgram) {
  NProcessNameList list(2);
  list.Add(u"no-such-program.exe");
  EXPECT_FALSE(list.IsAnyRunning());
  list.Add(u"SUPPORT_TESTS");
  EXPECT_TRUE(list.IsAnyRunning());
}

}  // namespace
