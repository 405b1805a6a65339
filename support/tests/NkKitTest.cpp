#include "support/NkKit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/NkObjectRegistry.h"
#include "support/NkPathTree.h"
#include "support/NkStdAllocator.h"
#include "support/NkStringTable.h"

namespace {

// Records every request and serves it from the default allocator.
class RecordingAllocator : public NkStdAllocator {
 public:
  struct Request {
    std::string op;
    std::size_t size;
    std::size_t alignment;
    std::uint32_t event;
    bool accurate;
    int line;
  };
  explicit RecordingAllocator(std::vector<Request>* log) : log_(log) {}
  ~RecordingAllocator() override { log_->push_back({"deleted", 0, 0, 0, false, 0}); }

  void* Allocate(std::size_t& size, std::size_t& alignment, std::uint32_t event, bool accurate,
                 const char* file, int line, const char* function) override {
    log_->push_back({"allocate", size, alignment, event, accurate, line});
    return NkStdAllocator::Allocate(size, alignment, event, accurate, file, line, function);
  }
  void Deallocate(void* memory, std::uint32_t event, std::size_t size) override {
    log_->push_back({"deallocate", size, 0, event, false, 0});
    NkStdAllocator::Deallocate(memory, event, size);
  }
  void Initialize() override { log_->push_back({"initialize", 0, 0, 0, false, 0}); }
  void Shutdown() override { log_->push_back({"shutdown", 0, 0, 0, false, 0}); }

 private:
  std::vector<Request>* log_;
};

TEST(NkKitTest, AllocationFunctionsTellTheAllocatorWhatTheyAskFor) {
  std::vector<RecordingAllocator::Request> log;
  NkKit kit;
  ASSERT_TRUE(kit.SetAllocator(new RecordingAllocator(&log)));
  ASSERT_TRUE(kit.IsStarted());
  log.clear();

  void* object = kit.NewObject(0);
  ASSERT_NE(object, nullptr);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].size, 1u);  // size 0 becomes 1
  EXPECT_EQ(log[0].alignment, 4u);
  EXPECT_EQ(log[0].event, NkAllocator::kObjectNew);
  EXPECT_TRUE(log[0].accurate);
  EXPECT_EQ(log[0].line, -1);

  void* block = kit.AllocMemory(0);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(log[1].size, 1u);
  EXPECT_EQ(log[1].event, NkAllocator::kMemoryAlloc);
  EXPECT_FALSE(log[1].accurate);

  kit.DeleteObject(object, 24);
  EXPECT_EQ(log[2].op, "deallocate");
  EXPECT_EQ(log[2].event, NkAllocator::kObjectDelete);
  EXPECT_EQ(log[2].size, 24u);
  kit.FreeMemory(block);
  EXPECT_EQ(log[3].event, NkAllocator::kMemoryFree);
  EXPECT_EQ(log[3].size, NkAllocator::kUnknownSize);

  kit.DeleteObject(nullptr, 8);
  kit.FreeMemory(nullptr);
  EXPECT_EQ(log.size(), 4u);  // null is never passed on
}

TEST(NkKitTest, StartsOnceAndShutsDownInOrder) {
  std::vector<RecordingAllocator::Request> log;
  NkKit kit;
  kit.Shutdown();  // without a start: nothing
  EXPECT_FALSE(kit.IsStarted());
  EXPECT_EQ(kit.NewObject(8), nullptr);
  ASSERT_TRUE(kit.Start(new RecordingAllocator(&log)));
  EXPECT_EQ(log.front().op, "initialize");
  EXPECT_FALSE(kit.Start());
  auto* second = new RecordingAllocator(&log);
  EXPECT_FALSE(kit.SetAllocator(second));  // the first allocator stays
  log.clear();
  kit.Shutdown();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2].op, "shutdown");
  EXPECT_EQ(log.back().op, "deleted");
  // Everything the registries took went back before the allocator shut down.
  int allocations = 0;
  for (const auto& r : log) allocations += r.op == "deallocate";
  EXPECT_GT(allocations, 0);
  EXPECT_FALSE(kit.IsStarted());
  log.clear();
  kit.Shutdown();
  EXPECT_TRUE(log.empty());
}

TEST(NkKitTest, StartBuildsTheRegistries) {
  NkKit kit;
  ASSERT_TRUE(kit.Start());
  ASSERT_NE(kit.NarrowStrings(), nullptr);
  ASSERT_NE(kit.WideStrings(), nullptr);
  EXPECT_EQ(kit.NarrowStrings()->UseCount(""), 1);
  EXPECT_EQ(kit.WideStrings()->UseCount(u""), 1);
  ASSERT_NE(kit.Paths(), nullptr);
  EXPECT_TRUE(kit.Paths()->Contains(u"c:"));
  ASSERT_NE(kit.Objects(), nullptr);
  EXPECT_EQ(kit.Objects()->Capacity(), 10000);
}

TEST(NkKitTest, InternTablesShareTextsAndCountUses) {
  NkKit kit;
  kit.Start();
  NkStringTable<char>& table = *kit.NarrowStrings();
  const std::string text = "Scene Root";
  const char* first = table.Intern(text.c_str());
  const char* again = table.Intern(std::string(text).c_str());
  EXPECT_EQ(first, again);
  EXPECT_NE(first, text.c_str());
  EXPECT_EQ(table.UseCount("Scene Root"), 2);
  EXPECT_EQ(table.UseCount("scene root"), 0);  // texts compare exactly
  EXPECT_EQ(table.Intern(nullptr), nullptr);
  // hash * 33 + character, 8-bit characters signed, modulo 513.
  EXPECT_EQ(NkStringTable<char>::Hash("ab"), (97u * 33 + 98) % 513);
  EXPECT_EQ(NkStringTable<char>::Hash("\xFF"), static_cast<std::uint32_t>(-1) % 513);
  EXPECT_EQ(NkStringTable<char16_t>::Hash(u"\xFFFF"), 0xFFFFu % 513);
}

TEST(NkKitTest, PathTreeComparesComponentsWithoutCase) {
  NkKit kit;
  kit.Start();
  NkPathTree& tree = *kit.Paths();
  ASSERT_TRUE(tree.Add(u"C:\\Game\\Data/Item"));
  EXPECT_TRUE(tree.Contains(u"c:/GAME/data"));
  EXPECT_TRUE(tree.Contains(u"C:\\Game\\Data\\Item\\"));
  EXPECT_FALSE(tree.Contains(u"C:\\Game\\Map"));
  EXPECT_FALSE(tree.Contains(u"Game"));  // paths without a drive live apart
  ASSERT_TRUE(tree.Add(u"Game\\Data"));
  EXPECT_TRUE(tree.Contains(u"game"));
  const std::size_t nodes = tree.NodeCount();
  tree.Add(u"C:\\GAME\\DATA");
  EXPECT_EQ(tree.NodeCount(), nodes);
}

class Counted : public NkRegisteredObject {
 public:
  Counted(int* released, int* deleted) : released_(released), deleted_(deleted) {}
  ~Counted() override { ++*deleted_; }
  void Release() override { ++*released_; }

 private:
  int* released_;
  int* deleted_;
};

TEST(NkKitTest, ObjectRegistryReleasesAndDeletesItsObjectsAtShutdown) {
  int released = 0, deleted = 0;
  {
    NkKit kit;
    kit.Start();
    NkObjectRegistry& registry = *kit.Objects();
    auto* a = new Counted(&released, &deleted);
    ASSERT_TRUE(registry.Add(1, a));
    ASSERT_TRUE(registry.Add(2, new Counted(&released, &deleted)));
    auto* clash = new Counted(&released, &deleted);
    EXPECT_FALSE(registry.Add(1, clash));
    delete clash;
    EXPECT_EQ(registry.Find(1), a);
    EXPECT_EQ(registry.Find(3), nullptr);
    deleted = 0;
  }
  EXPECT_EQ(released, 2);
  EXPECT_EQ(deleted, 2);
}

TEST(NkKitTest, ProcessKitServesTheGlobalFunctions) {
  ASSERT_TRUE(NkKit::Global().IsStarted());
  void* p = NkAllocMemory(100);
  ASSERT_NE(p, nullptr);
  static_cast<char*>(p)[99] = 1;
  NkFreeMemory(p);
  void* o = NkNewObject(0);
  ASSERT_NE(o, nullptr);
  NkDeleteObject(o, 1);
}

TEST(NkStdAllocatorTest, AlignedBlocksAndReallocationKeepTheirContents) {
  for (std::size_t alignment : {1u, 4u, 16u, 64u, 4096u}) {
    void* p = NkStdAllocator::AlignedAlloc(10, alignment);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignment, 0u);
    std::memset(p, 0x5C, 10);
    p = NkStdAllocator::AlignedRealloc(p, 1000, alignment);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignment, 0u);
    EXPECT_EQ(static_cast<unsigned char*>(p)[9], 0x5C);
    NkStdAllocator::AlignedFree(p);
  }
  EXPECT_EQ(NkStdAllocator::AlignedAlloc(8, 3), nullptr);  // not a power of two
}

}  // namespace
