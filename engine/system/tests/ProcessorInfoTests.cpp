#include "engine/system/NiProcessorInfo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "engine/system/NiSystemClock.h"
#include "platform/Clock.h"
#include "platform/Thread.h"

namespace enginetest {
namespace {

NiCpuidLeaves Leaves(const char* vendor, std::uint32_t maxLeaf, std::uint32_t family, std::uint32_t model,
                     std::uint32_t extendedModel, bool hyperThreading, std::uint32_t logicalPerPackage,
                     std::uint32_t coresPerPackage) {
  NiCpuidLeaves leaves;
  leaves.m_bAvailable = true;
  leaves.m_uiMaxLeaf = maxLeaf;
  std::snprintf(leaves.m_acVendor, sizeof(leaves.m_acVendor), "%s", vendor);
  leaves.m_auiLeaf1[0] = (model << 4) | (family << 8) | (extendedModel << 16);
  leaves.m_auiLeaf1[1] = logicalPerPackage << 16;
  leaves.m_auiLeaf1[3] = hyperThreading ? (1u << 28) : 0;
  leaves.m_auiLeaf4[0] = (coresPerPackage - 1) << 26;
  return leaves;
}

TEST(ProcessorInfo, OnlySupportedFamiliesAreEnumerated) {
  EXPECT_TRUE(NiProcessorInfo::IsSupportedFamily(Leaves("GenuineIntel", 4, 15, 2, 0, true, 2, 1)));
  EXPECT_TRUE(NiProcessorInfo::IsSupportedFamily(Leaves("GenuineIntel", 11, 6, 10, 1, true, 8, 4)));
  EXPECT_TRUE(NiProcessorInfo::IsSupportedFamily(Leaves("GenuineIntel", 4, 6, 13, 0, false, 1, 1)));
  EXPECT_FALSE(NiProcessorInfo::IsSupportedFamily(Leaves("GenuineIntel", 4, 6, 8, 0, false, 1, 1)));
  NiCpuidLeaves extended = Leaves("AuthenticAMD", 13, 15, 1, 0, true, 16, 8);
  extended.m_auiLeaf1[0] |= 8u << 20;  // extended family 8
  EXPECT_FALSE(NiProcessorInfo::IsSupportedFamily(extended));
  NiCpuidLeaves none;
  EXPECT_FALSE(NiProcessorInfo::IsSupportedFamily(none));
}

TEST(ProcessorInfo, WithoutLeafFourAPackageHasOneCore) {
  std::uint32_t logical = 0, cores = 0;
  NiProcessorInfo::GetPackageLayout(Leaves("GenuineIntel", 2, 15, 2, 0, true, 2, 4), logical, cores);
  EXPECT_EQ(logical, 2u);
  EXPECT_EQ(cores, 1u);
  NiProcessorInfo::GetPackageLayout(Leaves("GenuineIntel", 4, 6, 10, 1, true, 8, 4), logical, cores);
  EXPECT_EQ(logical, 8u);
  EXPECT_EQ(cores, 4u);
  NiProcessorInfo::GetPackageLayout(Leaves("AuthenticAMD", 4, 15, 2, 0, true, 8, 4), logical, cores);
  EXPECT_EQ(logical, 1u);
  EXPECT_EQ(cores, 1u);
}

TEST(ProcessorInfo, ApicIdentifiersAreCountedIntoCoresAndPackages) {
  // Two packages of two cores with two threads each: 8 logical processors.
  const NiCpuidLeaves leaves = Leaves("GenuineIntel", 4, 6, 10, 1, true, 4, 2);
  const NiProcessorTopology topology = NiProcessorInfo::CountTopology(leaves, {0, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_TRUE(topology.m_bAvailable);
  EXPECT_EQ(topology.m_uiLogicalProcessors, 8u);
  EXPECT_EQ(topology.m_uiCores, 4u);
  EXPECT_EQ(topology.m_uiPackages, 2u);
  EXPECT_FALSE(NiProcessorInfo::CountTopology(leaves, {}).m_bAvailable);
}

TEST(ProcessorInfo, BitsToCount) {
  const std::uint32_t expected[] = {0, 0, 1, 2, 2, 3, 3, 3, 3, 4};
  for (std::uint32_t n = 0; n < 10; ++n) EXPECT_EQ(NiProcessorInfo::BitsToCount(n), expected[n]) << n;
}

TEST(ProcessorInfo, WithoutDetectionTheSystemsProcessorCountIsUsed) {
  const NiProcessorInfo info{NiProcessorTopology{}};
  EXPECT_EQ(info.GetPackageCount(), 1u);
  EXPECT_EQ(info.GetCoreCount(), platform::ProcessorCount());
  EXPECT_EQ(info.GetLogicalProcessorCount(), platform::ProcessorCount());
  EXPECT_EQ(info.GetCounterFrequency(), static_cast<float>(platform::PerformanceFrequency()));
  EXPECT_FALSE(info.GetPlatformOverride());
  EXPECT_EQ(info.GetPlatformCode(), 5u);
}

TEST(ProcessorInfo, TheLiveDescriptionIsPlausible) {
  const NiProcessorInfo* info = NiProcessorInfo::Get();
  ASSERT_NE(info, nullptr);
  EXPECT_GE(info->GetPackageCount(), 1u);
  EXPECT_GE(info->GetCoreCount(), info->GetPackageCount());
  EXPECT_GE(info->GetLogicalProcessorCount(), info->GetCoreCount());
  EXPECT_FALSE(NiSystemIsBigEndian);
}

TEST(SystemClock, ElapsedSecondsStartNearZeroAndGrow) {
  // Nothing else in this program reads the clock, so its first reading here
  // is its first reading at all.
  static bool firstReading = true;
  const float first = NiElapsedSecs();
  if (firstReading) {
    EXPECT_LT(first, 0.5f);
  }
  firstReading = false;
  platform::SleepMs(30);
  const float later = NiElapsedSecs();
  EXPECT_GE(later - first, 0.02f);
  const std::uint32_t a = NiGetPerformanceCounter();
  platform::SleepMs(2);
  EXPECT_NE(NiGetPerformanceCounter(), a);
}

}  // namespace
}  // namespace enginetest
