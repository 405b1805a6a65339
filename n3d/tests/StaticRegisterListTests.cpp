#include "n3d/libraries/NkStaticRegisterList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace n3dtest {
namespace {

struct Recorder : CodeUtil::INkStaticRegister {
  Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  void Register() override { log.push_back(name); }
  std::vector<std::string>& log;
  std::string name;
};

TEST(StaticRegistrars, QueuedUntilThePoolStartsThenImmediate) {
  std::vector<std::string> log;
  CodeUtil::NkStaticRegisterList list;
  Recorder first(log, "first");
  Recorder second(log, "second");
  Recorder late(log, "late");
  list.Add(&first);
  list.Add(&second);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(list.IsQueueing());
  list.Add(nullptr);  // the pool starts
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(list.IsQueueing());
  list.Add(&late);
  EXPECT_EQ(log.back(), "late");
  list.Add(nullptr);
  EXPECT_EQ(log.size(), 3u);
}

TEST(StaticRegistrars, TheThreeListsAreSeparate) {
  EXPECT_NE(&CodeUtil::GetMethodRegisterList(), &CodeUtil::GetPropertyRegisterList());
  EXPECT_NE(&CodeUtil::GetPropertyRegisterList(), &CodeUtil::GetConditionRegisterList());
  EXPECT_EQ(&CodeUtil::GetMethodRegisterList(), &CodeUtil::GetMethodRegisterList());
}

}  // namespace
}  // namespace n3dtest
