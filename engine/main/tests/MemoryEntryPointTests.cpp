#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "EngineTestEnvironment.h"
#include "engine/main/init/NiInit.h"
#include "engine/system/NiAllocatorHolder.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/tests/RecordingAllocator.h"

namespace enginetest {
namespace {

struct SmallObject : NiMemObject {
  virtual ~SmallObject() = default;
  std::uint64_t value = 7;
};

struct LargerObject : SmallObject {
  unsigned char more[40] = {};
};

// The engine runs on a recording allocator for these tests.
class EntryPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options_ = std::make_unique<NiInitOptions>(&allocator_);
    RestartEngine(options_.get());
    ASSERT_EQ(NiAllocatorHolder::GetAllocator(), &allocator_);
    allocator_.Clear();
  }
  void TearDown() override { RestartEngine(nullptr); }

  AllocatorCall Only() {
    auto calls = allocator_.Take();
    EXPECT_EQ(calls.size(), 1u);
    return calls.empty() ? AllocatorCall{} : calls.front();
  }

  RecordingAllocator allocator_;
  std::unique_ptr<NiInitOptions> options_;
};

TEST_F(EntryPointTest, InstalledAllocatorIsInitialisedOnceAndShutDownWithTheEngine) {
  EXPECT_EQ(allocator_.initializeCalls, 1);
  EXPECT_EQ(allocator_.shutdownCalls, 0);
  RestartEngine(options_.get());
  EXPECT_EQ(allocator_.initializeCalls, 2);
  EXPECT_EQ(allocator_.shutdownCalls, 1);
}

TEST_F(EntryPointTest, EveryRequestNamesItsKindSizeAlignmentAndHint) {
  struct Case {
    const char* what;
    std::function<void*()> allocate;
    NiMemEventType event;
    std::size_t size;
    std::uint32_t alignment;
    std::uint32_t hint;
  };
  const Case cases[] = {
      {"raw", [] { return NiRawAlloc(24, 0x20000); }, NI_MEM_MALLOC, 24, NI_MEM_DEFAULT_ALIGNMENT, 0x20000},
      {"raw of 0 bytes", [] { return NiRawAlloc(0); }, NI_MEM_MALLOC, 1, NI_MEM_DEFAULT_ALIGNMENT, 0},
      {"aligned", [] { return NiAlignedAlloc(100, 64, 3); }, NI_MEM_ALIGNED_MALLOC, 100, 64, 3},
      {"aligned of 0 bytes", [] { return NiAlignedAlloc(0, 16); }, NI_MEM_ALIGNED_MALLOC, 1, 16, 0},
      {"raw resize of null", [] { return NiRawRealloc(nullptr, 0, 5); }, NI_MEM_MALLOC, 1,
       NI_MEM_DEFAULT_ALIGNMENT, 5},
      {"aligned resize of null", [] { return NiAlignedRealloc(nullptr, 32, 32); }, NI_MEM_ALIGNED_MALLOC, 32,
       32, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    void* block = c.allocate();
    ASSERT_NE(block, nullptr);
    const AllocatorCall call = Only();
    EXPECT_EQ(call.kind, AllocatorCall::ALLOCATE);
    EXPECT_EQ(call.event, c.event);
    EXPECT_EQ(call.size, c.size);
    EXPECT_EQ(call.alignment, c.alignment);
    EXPECT_EQ(call.hint, c.hint);
    if (c.event == NI_MEM_ALIGNED_MALLOC) {
      NiAlignedFree(block);
    } else {
      NiRawFree(block);
    }
    allocator_.Clear();
  }
}

TEST_F(EntryPointTest, ObjectsAddTheKnownSizeHintAndAreReleasedWithTheirSize) {
  SmallObject* object = new (NiMemHint{0x20000}) LargerObject;
  AllocatorCall call = Only();
  EXPECT_EQ(call.event, NI_MEM_OPER_NEW);
  EXPECT_EQ(call.size, sizeof(LargerObject));
  EXPECT_EQ(call.alignment, NI_MEM_DEFAULT_ALIGNMENT);
  EXPECT_EQ(call.hint, 0x20000u | NI_MEM_HINT_KNOWN_SIZE);

  delete object;  // through the base: the most derived size is passed
  call = Only();
  EXPECT_EQ(call.kind, AllocatorCall::DEALLOCATE);
  EXPECT_EQ(call.event, NI_MEM_OPER_DELETE);
  EXPECT_EQ(call.size, sizeof(LargerObject));
}

TEST_F(EntryPointTest, ArraysAndBlocksAreReleasedWithoutASize) {
  auto* objects = new SmallObject[3];
  AllocatorCall call = Only();
  EXPECT_EQ(call.event, NI_MEM_OPER_NEW_ARRAY);
  EXPECT_GE(call.size, 3 * sizeof(SmallObject));
  EXPECT_EQ(call.hint, 0u);  // arrays do not get the known-size hint
  delete[] objects;
  call = Only();
  EXPECT_EQ(call.event, NI_MEM_OPER_DELETE_ARRAY);
  EXPECT_EQ(call.size, NI_MEM_SIZE_UNKNOWN);

  NiRawFree(NiRawAlloc(8));
  auto calls = allocator_.Take();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].event, NI_MEM_FREE);
  EXPECT_EQ(calls[1].size, NI_MEM_SIZE_UNKNOWN);

  NiAlignedFree(NiAlignedAlloc(8, 32));
  calls = allocator_.Take();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].event, NI_MEM_ALIGNED_FREE);
  EXPECT_EQ(calls[1].size, NI_MEM_SIZE_UNKNOWN);
}

TEST_F(EntryPointTest, ResizesFollowTheirRules) {
  void* raw = NiRawAlloc(16);
  allocator_.Clear();
  raw = NiRawRealloc(raw, 40, 9);
  AllocatorCall call = Only();
  EXPECT_EQ(call.kind, AllocatorCall::REALLOCATE);
  EXPECT_EQ(call.event, NI_MEM_REALLOC);
  EXPECT_EQ(call.size, 40u);
  EXPECT_EQ(call.alignment, NI_MEM_DEFAULT_ALIGNMENT);
  EXPECT_EQ(call.hint, 9u);
  EXPECT_EQ(call.currentSize, NI_MEM_SIZE_UNKNOWN);

  EXPECT_EQ(NiRawRealloc(raw, 0), nullptr);  // size 0 frees
  call = Only();
  EXPECT_EQ(call.kind, AllocatorCall::DEALLOCATE);
  EXPECT_EQ(call.event, NI_MEM_FREE);

  void* aligned = NiAlignedAlloc(16, 32);
  allocator_.Clear();
  aligned = NiAlignedRealloc(aligned, 64, 32);
  call = Only();
  EXPECT_EQ(call.event, NI_MEM_ALIGNED_REALLOC);
  EXPECT_EQ(call.alignment, 32u);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % 32, 0u);
  EXPECT_EQ(NiAlignedRealloc(aligned, 0, 32), nullptr);
  call = Only();
  EXPECT_EQ(call.event, NI_MEM_ALIGNED_FREE);
}

TEST_F(EntryPointTest, ReleasingNullReachesNoAllocator) {
  NiRawFree(nullptr);
  NiAlignedFree(nullptr);
  SmallObject* none = nullptr;
  delete none;
  SmallObject* noArray = nullptr;
  delete[] noArray;
  EXPECT_TRUE(allocator_.Take().empty());
}

TEST_F(EntryPointTest, AFailedAllocationYieldsNullAndNoObject) {
  allocator_.FailNextAllocation();
  EXPECT_EQ(NiRawAlloc(10), nullptr);
  allocator_.FailNextAllocation();
  SmallObject* object = new SmallObject;
  EXPECT_EQ(object, nullptr);
}

TEST(EntryPointOutsideEngine, AllocationsYieldNullWithoutAnAllocator) {
  NiShutdown();
  EXPECT_EQ(NiAllocatorHolder::GetAllocator(), nullptr);
  EXPECT_EQ(NiRawAlloc(16), nullptr);
  NiRawFree(nullptr);
  ASSERT_TRUE(NiInit(nullptr));
  void* block = NiRawAlloc(16);
  EXPECT_NE(block, nullptr);
  NiRawFree(block);
}

}  // namespace
}  // namespace enginetest
