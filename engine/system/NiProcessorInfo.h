#pragma once
// The processor description: how many processor packages, cores and logical
// processors the process may use, and the high-resolution counter's
// frequency. One instance exists between NiInit and NiShutdown; the task
// system sizes its worker pool from it.
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/system/NiMemObject.h"

// True when the platform stores numbers big-endian; scene files compare it
// with their byte-order mark.
inline constexpr bool NiSystemIsBigEndian = std::endian::native == std::endian::big;

// The CPUID leaves the topology detection reads.
struct NiCpuidLeaves {
  bool m_bAvailable = false;         // the processor has CPUID
  std::uint32_t m_uiMaxLeaf = 0;     // highest standard leaf
  char m_acVendor[13] = {};          // leaf 0: EBX, EDX, ECX
  std::uint32_t m_auiLeaf1[4] = {};  // EAX, EBX, ECX, EDX
  std::uint32_t m_auiLeaf4[4] = {};  // sub-leaf 0; meaningful when m_uiMaxLeaf >= 4

  // The running processor's leaves (none on processors without CPUID).
  static NiCpuidLeaves Read();
  // The initial APIC identifier of the processor the caller runs on.
  static std::uint32_t ReadInitialApicId();
};

struct NiProcessorTopology {
  bool m_bAvailable = false;
  std::uint32_t m_uiPackages = 0;
  std::uint32_t m_uiCores = 0;
  std::uint32_t m_uiLogicalProcessors = 0;
};

class NiProcessorInfo : public NiMemObject {
 public:
  static constexpr std::uint32_t kPlatformCode = 5;

  // The instance; null outside NiInit..NiShutdown.
  static NiProcessorInfo* Get() { return ms_pkInstance; }
  static void Create();
  static void Destroy();

  std::uint32_t GetPackageCount() const { return m_uiPackages; }
  std::uint32_t GetCoreCount() const { return m_uiCores; }
  std::uint32_t GetLogicalProcessorCount() const { return m_uiLogicalProcessors; }
  float GetCounterFrequency() const { return m_fCounterFrequency; }
  bool GetPlatformOverride() const { return m_bPlatformOverride; }
  std::uint32_t GetPlatformCode() const { return m_uiPlatformCode; }

  // Whether the topology of this processor family can be enumerated.
  static bool IsSupportedFamily(const NiCpuidLeaves& leaves);
  // Logical processors and cores per package from the leaves.
  static void GetPackageLayout(const NiCpuidLeaves& leaves, std::uint32_t& logicalPerPackage,
                               std::uint32_t& coresPerPackage);
  // Counts from the initial APIC identifiers of the processors visited.
  static NiProcessorTopology CountTopology(const NiCpuidLeaves& leaves,
                                           const std::vector<std::uint32_t>& apicIds);
  // Runs the detection on this machine: one probe on each processor of the
  // process's affinity mask, from bit 0 up. Not available on unsupported
  // processors or when a processor cannot be reached.
  static NiProcessorTopology DetectTopology();
  // Bits needed to count n values (0 for 1, 1 for 2, 2 for 3 or 4, ...).
  static std::uint32_t BitsToCount(std::uint32_t n);

  // Built from a detection result (the operating system's processor count
  // when it is not available).
  explicit NiProcessorInfo(const NiProcessorTopology& topology);

 private:
  std::uint32_t m_uiPackages;
  std::uint32_t m_uiCores;
  std::uint32_t m_uiLogicalProcessors;
  float m_fCounterFrequency;
  bool m_bPlatformOverride = false;
  std::uint32_t m_uiPlatformCode = kPlatformCode;

  static NiProcessorInfo* ms_pkInstance;
};
