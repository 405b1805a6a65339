#include "engine/main/init/NiStaticDataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "EngineTestEnvironment.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/system/NiProcessorInfo.h"
#include "platform/DebugOutput.h"

namespace enginetest {
namespace {

std::vector<std::string> Order(const std::vector<const char*>& names,
                               const std::vector<const char*>& dependencies, bool* complete = nullptr) {
  std::uint8_t order[NiStaticDataManager::kMaxLibraries];
  std::fill(std::begin(order), std::end(order), 0xEE);
  const bool result = NiStaticDataManager::ComputeDependencyOrder(
      names.data(), dependencies.data(), static_cast<std::uint32_t>(names.size()), order);
  if (complete != nullptr) *complete = result;
  std::vector<std::string> named;
  for (std::size_t i = 0; i < names.size(); ++i) {
    named.push_back(order[i] < names.size() ? names[order[i]] : "-");
  }
  return named;
}

std::vector<std::string> TestLibraries(const std::vector<std::string>& calls) {
  std::vector<std::string> kept;
  for (const std::string& call : calls) {
    if (call.rfind("TestLib", 0) == 0) kept.push_back(call);
  }
  return kept;
}

int PositionOf(const std::vector<std::string>& order, const std::string& name) {
  auto found = std::find(order.begin(), order.end(), name);
  return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

TEST(DependencyOrder, ReadyLibrariesGoLastInFirstOut) {
  bool complete = false;
  EXPECT_EQ(Order({"A", "B"}, {"", "   "}, &complete), (std::vector<std::string>{"B", "A"}));
  EXPECT_TRUE(complete);
  EXPECT_EQ(Order({"A", "B", "C"}, {nullptr, "", ""}), (std::vector<std::string>{"C", "B", "A"}));
}

TEST(DependencyOrder, EveryLibraryFollowsItsDependencies) {
  // Registered in the reverse of the dependency order, runs of blanks
  // between names.
  const std::vector<const char*> names = {"Top", "Mid", "Side", "Base"};
  const std::vector<const char*> deps = {"Mid   Side", "  Base ", "Base", ""};
  bool complete = false;
  const auto order = Order(names, deps, &complete);
  EXPECT_TRUE(complete);
  EXPECT_EQ(order.front(), "Base");
  EXPECT_EQ(order.back(), "Top");
  EXPECT_LT(PositionOf(order, "Base"), PositionOf(order, "Mid"));
  EXPECT_LT(PositionOf(order, "Base"), PositionOf(order, "Side"));
}

TEST(DependencyOrder, AMissingDependencyFailsAndLeavesTheOrderAlone) {
  std::vector<std::string> reports;
  platform::SetDebugOutputHook([&](std::string_view text) { reports.emplace_back(text); });
  bool complete = true;
  const auto order = Order({"A", "B"}, {"", "Missing"}, &complete);
  platform::SetDebugOutputHook(nullptr);
  EXPECT_FALSE(complete);
  EXPECT_EQ(order, (std::vector<std::string>{"-", "-"}));
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0], "NiStaticDataManager: Can't find library Missing that library B depends on.\n");
  EXPECT_EQ(reports[1], "NiStaticDataManager: Did you include the top-level header file for Missing?\n");
}

TEST(DependencyOrder, LibrariesThatNeverBecomeReadyStillGetAPlaceAfterTheOthers) {
  platform::SetDebugOutputHook([](std::string_view) {});
  struct Case {
    const char* what;
    std::vector<const char*> names;
    std::vector<const char*> dependencies;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"cycle", {"A", "B", "C"}, {"B", "A", ""}, {"C", "A", "B"}},
      {"itself", {"A", "B"}, {"A", ""}, {"B", "A"}},
      {"named twice", {"A", "B"}, {"", "A A"}, {"A", "B"}},
  };
  for (const Case& c : cases) {
    bool complete = true;
    EXPECT_EQ(Order(c.names, c.dependencies, &complete), c.expected) << c.what;
    EXPECT_FALSE(complete) << c.what;
  }
  platform::SetDebugOutputHook(nullptr);
}

TEST(LibraryRegistry, NiInitStartsTestLibrariesInDependencyOrderAndNiShutdownReversesIt) {
  InitCalls().clear();
  ShutdownCalls().clear();
  NiShutdown();
  EXPECT_EQ(TestLibraries(ShutdownCalls()), (std::vector<std::string>{"TestLibC", "TestLibB", "TestLibA"}));
  EXPECT_TRUE(InitCalls().empty());
  EXPECT_EQ(NiStaticDataManager::GetInitializedCount(), 0u);

  ASSERT_TRUE(NiInit(nullptr));
  EXPECT_EQ(TestLibraries(InitCalls()), (std::vector<std::string>{"TestLibA", "TestLibB", "TestLibC"}));
  // C also waits for the main library.
  std::vector<std::string> initialised;
  for (std::uint32_t i = 0; i < NiStaticDataManager::GetInitializedCount(); ++i) {
    initialised.push_back(NiStaticDataManager::GetLibraryName(NiStaticDataManager::GetOrder(i)));
  }
  EXPECT_LT(PositionOf(initialised, "NiMain"), PositionOf(initialised, "TestLibC"));
  EXPECT_EQ(NiStaticDataManager::GetInitializedCount(), NiStaticDataManager::GetLibraryCount());
}

TEST(LibraryRegistry, TheProcessorDescriptionLivesWhileTheEngineRuns) {
  ASSERT_NE(NiProcessorInfo::Get(), nullptr);
  NiShutdown();
  EXPECT_EQ(NiProcessorInfo::Get(), nullptr);
  ASSERT_TRUE(NiInit(nullptr));
  EXPECT_NE(NiProcessorInfo::Get(), nullptr);
}

void LateInit() { InitCalls().push_back("Late"); }
void LateShutdown() { ShutdownCalls().push_back("Late"); }
void NoOp() {}

TEST(LibraryRegistry, LateRegistrationsStartInRegistrationOrderAndAFullRegistryRefusesMore) {
  // It fills the process's registry, so it can run once per process.
  static bool ran = false;
  if (ran) GTEST_SKIP() << "the registry is full already";
  ran = true;
  InitCalls().clear();
  ASSERT_TRUE(NiStaticDataManager::RegisterLibrary("Late", LateInit, LateShutdown, "NiMain"));
  NiStaticDataManager::InitLibraries();
  EXPECT_EQ(InitCalls(), (std::vector<std::string>{"Late"}));

  static std::vector<std::string> names;
  names.reserve(NiStaticDataManager::kMaxLibraries);
  std::vector<std::string> reports;
  platform::SetDebugOutputHook([&](std::string_view text) { reports.emplace_back(text); });
  while (NiStaticDataManager::GetLibraryCount() < NiStaticDataManager::kMaxLibraries) {
    names.push_back("Filler" + std::to_string(names.size()));
    ASSERT_TRUE(NiStaticDataManager::RegisterLibrary(names.back().c_str(), NoOp, NoOp, ""));
  }
  EXPECT_FALSE(NiStaticDataManager::RegisterLibrary("OneTooMany", NoOp, NoOp, ""));
  platform::SetDebugOutputHook(nullptr);
  EXPECT_EQ(NiStaticDataManager::GetLibraryCount(), NiStaticDataManager::kMaxLibraries);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("OneTooMany"), std::string::npos);

  ShutdownCalls().clear();
  NiShutdown();
  EXPECT_EQ(ShutdownCalls().front(), "Late");  // the last one started
  ASSERT_TRUE(NiInit(nullptr));
}

}  // namespace
}  // namespace enginetest
