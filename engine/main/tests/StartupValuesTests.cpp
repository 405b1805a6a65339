#include <gtest/gtest.h>

#include <cfloat>

#include "engine/main/init/NiInitOptions.h"
#include "engine/math/NiStaticValues.h"
#include "engine/system/NiPooledAllocator.h"

namespace enginetest {
namespace {

TEST(StaticValues, DerivedConstantsHaveTheirValues) {
  EXPECT_FLOAT_EQ(NiStaticValues::ms_fCameraDistance, 15.0f);
  EXPECT_FLOAT_EQ(NiStaticValues::ms_fDefaultViewDistance, 500.0f);
  int samples = 0;
  for (int i = 0; i <= NiStaticValues::ms_iPathSampleSegments; ++i) {
    const float at = static_cast<float>(i) * NiStaticValues::ms_fPathSampleStep;
    EXPECT_LE(at, 1.0f + 1e-6f);
    ++samples;
  }
  EXPECT_EQ(samples, 21);
  EXPECT_FLOAT_EQ(NiStaticValues::ms_fPathSampleStep, 0.05f);
  EXPECT_EQ(NiStaticValues::ms_fMinusOne, -1.0f);
  EXPECT_FLOAT_EQ(NiStaticValues::ms_fSqrtMaxFloat, 1.8446744e19f);
  EXPECT_NEAR(NiStaticValues::ms_fQuatNormalizeScale, 1.0214352f, 1e-6f);
  EXPECT_NEAR(NiStaticValues::ms_fQuatNormalizeSlope, -0.5325156f, 1e-6f);
  for (float value : NiStaticValues::ms_afRotationMarker) EXPECT_EQ(value, -FLT_MAX);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(NiStaticValues::ms_afInvalidTable[i], -FLT_MAX);
  for (int i = 10; i < 13; ++i) EXPECT_EQ(NiStaticValues::ms_afInvalidTable[i], 0.0f);
  EXPECT_EQ(NiStaticValues::ms_afUnitSphere[3], 1.0f);
}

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
