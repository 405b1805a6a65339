#include <gtest/gtest.h>

#include "engine/main/init/NiInitOptions.h"
#include "engine/system/NiPooledAllocator.h"

namespace enginetest {
namespace {

TEST(InitOptions, DefaultsAndOwnership) {
  NiInitOptions defaults;
  ASSERT_NE(defaults.GetAllocator(), nullptr);
  EXPECT_TRUE(defaults.OwnsAllocator());
  auto* pooled = dynamic_cast<NiPooledAllocator*>(defaults.GetAllocator());
  ASSERT_NE(pooled, nullptr);
  EXPECT_EQ(pooled->GetChunkSize(), 25600u);
  EXPECT_TRUE(defaults.GetFloodgateMultithreaded());
  EXPECT_EQ(defaults.GetWorkerCountHook(), nullptr);
  EXPECT_EQ(defaults.GetSubmitAffinityHook(), nullptr);
  EXPECT_EQ(defaults.GetWorkerAffinityHook(), nullptr);

  NiPooledAllocator own;
  {
    NiInitOptions borrowed(&own);
    EXPECT_FALSE(borrowed.OwnsAllocator());
    borrowed.SetFloodgateMultithreaded(false);
    EXPECT_FALSE(borrowed.GetFloodgateMultithreaded());
  }
  // Still usable: the options did not delete it.
  std::size_t size = 16;
  std::uint32_t alignment = NI_MEM_DEFAULT_ALIGNMENT;
  void* block = own.Allocate(size, alignment, 0, NI_MEM_MALLOC, nullptr, -1, nullptr);
  EXPECT_NE(block, nullptr);
  own.Deallocate(block, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
}

}  // namespace
}  // namespace enginetest
