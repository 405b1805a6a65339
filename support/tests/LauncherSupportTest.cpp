// The launcher's build of the support library: its table column limit and
// its allocator start-up.
#include <gtest/gtest.h>

#include <vector>

#include "platform/MessageBox.h"
#include "support/LauncherAllocator.h"
#include "support/NDataTable.h"

TEST(LauncherSupport, TablesBindSeventyColumnsAndReportOnlyALongerList) {
  std::int32_t values[72] = {};
  std::vector<NDataColumn> columns;
  for (int i = 0; i < 72; ++i) columns.push_back({NDataColumn::kInt32, &values[i], 4});
  NDataTable::UseLauncherColumnLimit(true);
  struct Case {
    int listed;
    int bound;
    std::size_t boxes;
  } cases[] = {{69, 69, 0}, {70, 70, 0}, {71, 70, 1}, {72, 70, 1}};
  for (const Case& c : cases) {
    platform::ClearMessageBoxLog();
    std::vector<NDataColumn> list(columns.begin(), columns.begin() + c.listed);
    list.push_back({NDataColumn::kEnd, nullptr, 0});
    NDataTable table;
    table.BindColumns(list.data());
    EXPECT_EQ(table.BoundColumnCount(), c.bound) << c.listed;
    const auto boxes = platform::MessageBoxLog();
    ASSERT_EQ(boxes.size(), c.boxes) << c.listed;
    if (!boxes.empty()) {
      EXPECT_EQ(boxes[0].text, u"DATA TYPE COLUMN OVER");
      EXPECT_EQ(boxes[0].caption, u"ERROR");
    }
  }
  NDataTable::UseLauncherColumnLimit(false);
  platform::ClearMessageBoxLog();
}

TEST(LauncherSupport, AllocatorIsInstalledOnceAndRemovedWhole) {
  ASSERT_EQ(CurrentStdAllocator(), nullptr);
  ASSERT_TRUE(InstallStdAllocator());
  EXPECT_FALSE(InstallStdAllocator());
  NkAllocator* allocator = CurrentStdAllocator();
  ASSERT_NE(allocator, nullptr);
  std::size_t size = 100;
  std::size_t alignment = 64;
  void* block = allocator->Allocate(size, alignment, NkAllocator::kMemoryAlloc, true, __FILE__, __LINE__, "");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 64, 0u);
  allocator->Deallocate(block, NkAllocator::kMemoryFree, size);
  RemoveStdAllocator();
  EXPECT_EQ(CurrentStdAllocator(), nullptr);
  // Installed again after removal.
  EXPECT_TRUE(InstallStdAllocator());
  RemoveStdAllocator();
}
