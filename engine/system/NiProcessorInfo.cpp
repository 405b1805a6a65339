#include "engine/system/NiProcessorInfo.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/Clock.h"
#include "platform/Thread.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#define NI_HAS_CPUID 1
#else
#define NI_HAS_CPUID 0
#endif

NiProcessorInfo* NiProcessorInfo::ms_pkInstance = nullptr;

NiCpuidLeaves NiCpuidLeaves::Read() {
  NiCpuidLeaves leaves;
#if NI_HAS_CPUID
  unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (__get_cpuid(0, &eax, &ebx, &ecx, &edx) == 0) return leaves;
  leaves.m_bAvailable = true;
  leaves.m_uiMaxLeaf = eax;
  std::memcpy(leaves.m_acVendor + 0, &ebx, 4);
  std::memcpy(leaves.m_acVendor + 4, &edx, 4);
  std::memcpy(leaves.m_acVendor + 8, &ecx, 4);
  leaves.m_acVendor[12] = '\0';
  if (leaves.m_uiMaxLeaf >= 1) {
    __cpuid(1, eax, ebx, ecx, edx);
    leaves.m_auiLeaf1[0] = eax;
    leaves.m_auiLeaf1[1] = ebx;
    leaves.m_auiLeaf1[2] = ecx;
    leaves.m_auiLeaf1[3] = edx;
  }
  if (leaves.m_uiMaxLeaf >= 4) {
    __cpuid_count(4, 0, eax, ebx, ecx, edx);
    leaves.m_auiLeaf4[0] = eax;
    leaves.m_auiLeaf4[1] = ebx;
    leaves.m_auiLeaf4[2] = ecx;
    leaves.m_auiLeaf4[3] = edx;
  }
#endif
  return leaves;
}

std::uint32_t NiCpuidLeaves::ReadInitialApicId() {
#if NI_HAS_CPUID
  unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) return 0;
  return ebx >> 24;
#else
  return 0;
#endif
}

std::uint32_t NiProcessorInfo::BitsToCount(std::uint32_t n) {
  std::uint32_t bits = 0;
  while (bits < 32 && (std::uint64_t{1} << bits) < n) ++bits;
  return bits;
}

bool NiProcessorInfo::IsSupportedFamily(const NiCpuidLeaves& leaves) {
  if (!leaves.m_bAvailable || leaves.m_uiMaxLeaf < 1) return false;
  const std::uint32_t eax = leaves.m_auiLeaf1[0];
  const std::uint32_t model = (eax >> 4) & 0xF;
  const std::uint32_t family = (eax >> 8) & 0xF;
  const std::uint32_t extendedModel = (eax >> 16) & 0xF;
  const std::uint32_t extendedFamily = (eax >> 20) & 0xFF;
  if (extendedFamily != 0) return false;
  if (family == 15) return true;
  if (family != 6) return false;
  return extendedModel != 0 || model == 9 || model == 13 || model == 14 || model == 15;
}

void NiProcessorInfo::GetPackageLayout(const NiCpuidLeaves& leaves, std::uint32_t& logicalPerPackage,
                                       std::uint32_t& coresPerPackage) {
  const bool intel = std::strcmp(leaves.m_acVendor, "GenuineIntel") == 0;
  const bool hyperThreading = (leaves.m_auiLeaf1[3] & (1u << 28)) != 0;
  logicalPerPackage = 1;
  coresPerPackage = 1;
  if (!intel || !hyperThreading) return;
  logicalPerPackage = (leaves.m_auiLeaf1[1] >> 16) & 0xFF;
  if (leaves.m_uiMaxLeaf >= 4) coresPerPackage = ((leaves.m_auiLeaf4[0] >> 26) & 0x3F) + 1;
}

NiProcessorTopology NiProcessorInfo::CountTopology(const NiCpuidLeaves& leaves,
                                                   const std::vector<std::uint32_t>& apicIds) {
  NiProcessorTopology topology;
  if (apicIds.empty()) return topology;
  std::uint32_t logical = 0, cores = 0;
  GetPackageLayout(leaves, logical, cores);
  const std::uint32_t threadBits = BitsToCount(cores != 0 ? logical / cores : logical);
  const std::uint32_t coreBits = BitsToCount(cores);
  const std::uint32_t packageShift = BitsToCount(logical);
  auto lowMask = [](std::uint32_t bits) { return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1; };
  const std::uint32_t coreMask = lowMask(threadBits + coreBits) & ~lowMask(threadBits);
  const std::uint32_t packageMask = ~lowMask(packageShift);

  std::set<std::uint32_t> distinctCores;
  std::set<std::uint32_t> distinctPackages;
  for (std::uint32_t apicId : apicIds) {
    distinctCores.insert((apicId & packageMask) | (apicId & coreMask));
    distinctPackages.insert(apicId & packageMask);
  }
  topology.m_bAvailable = true;
  topology.m_uiLogicalProcessors = static_cast<std::uint32_t>(apicIds.size());
  topology.m_uiCores = static_cast<std::uint32_t>(distinctCores.size());
  topology.m_uiPackages = static_cast<std::uint32_t>(distinctPackages.size());
  return topology;
}

NiProcessorTopology NiProcessorInfo::DetectTopology() {
  const NiCpuidLeaves leaves = NiCpuidLeaves::Read();
  if (!IsSupportedFamily(leaves)) return {};

  // Each processor is visited by a short probe thread pinned to it, which
  // reads that processor's initial APIC identifier.
  const std::uint64_t processMask = platform::ProcessAffinityMask();
  std::vector<std::uint32_t> apicIds;
  for (std::uint32_t bit = 0; bit < 64 && (std::uint64_t{1} << bit) <= processMask; ++bit) {
    std::uint32_t apicId = 0;
    auto probe = platform::Thread::Create([&apicId] {
      apicId = NiCpuidLeaves::ReadInitialApicId();
      return 0u;
    });
    if (probe == nullptr || !probe->SetAffinity(std::uint64_t{1} << bit)) return {};
    if (!probe->Resume() || !probe->Wait()) return {};
    apicIds.push_back(apicId);
  }
  return CountTopology(leaves, apicIds);
}

NiProcessorInfo::NiProcessorInfo(const NiProcessorTopology& topology) {
  if (topology.m_bAvailable && topology.m_uiLogicalProcessors > 0) {
    m_uiPackages = topology.m_uiPackages;
    m_uiCores = topology.m_uiCores;
    m_uiLogicalProcessors = topology.m_uiLogicalProcessors;
  } else {
    m_uiPackages = 1;
    m_uiCores = m_uiLogicalProcessors = platform::ProcessorCount();
  }
  m_fCounterFrequency = static_cast<float>(platform::PerformanceFrequency());
}

void NiProcessorInfo::Create() {
  if (ms_pkInstance != nullptr) return;
  ms_pkInstance = new NiProcessorInfo(DetectTopology());
}

void NiProcessorInfo::Destroy() {
  delete ms_pkInstance;
  ms_pkInstance = nullptr;
}
