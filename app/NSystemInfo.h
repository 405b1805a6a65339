#pragma once
// The description of the player's machine: the Windows version with its
// edition and service pack, the processor, the memory, the Internet
// Explorer version and the display adapter with its driver version. The
// client collects it once after the renderer exists and again when a server
// asks for it; the main loop reads the process's working set from it.
#include <cstdint>
#include <string>

// The version record the operating system reports.
struct OsVersionRecord {
  bool nt = false;
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t build = 0;
  std::u16string servicePack;  // the service-pack text, may be empty
  // From the extended record (NT 5 and later, or NT 4 from service pack 6).
  bool extended = false;
  std::uint8_t productType = 0;  // 1 workstation, 2 domain controller, 3 server
  std::uint16_t suiteMask = 0;
};

class NSystemInfo {
 public:
  static constexpr int kTextLength = 128;
  static constexpr int kAdapterLength = 512;

  // Suite bits of the extended version record.
  static constexpr std::uint16_t kSuiteEnterprise = 0x0002;
  static constexpr std::uint16_t kSuiteBackOffice = 0x0004;
  static constexpr std::uint16_t kSuiteTerminal = 0x0010;
  static constexpr std::uint16_t kSuiteDataCenter = 0x0080;
  static constexpr std::uint16_t kSuitePersonal = 0x0200;

  NSystemInfo();
  ~NSystemInfo();
  NSystemInfo(const NSystemInfo&) = delete;
  NSystemInfo& operator=(const NSystemInfo&) = delete;

  // Collects everything; `direct3d` is the renderer's Direct3D 9 object
  // (IDirect3D9) or null, in which case the adapter stays empty. Every
  // source is optional: what cannot be read stays empty or zero.
  void Collect(void* direct3d);

  void ReadOsName();
  void ReadCpu();
  void ReadMemory();
  void ReadIeVersion();
  void ReadAdapter(void* direct3d);

  // The process's working set in KB; 0 without the process memory
  // functions or when the process cannot be opened.
  std::uint32_t GetWorkingSetKB() const;

  // The OS name of a version record (at most 127 characters) and its
  // service-pack number: the smallest digit 1..9 that occurs in the
  // service-pack text, 0 when none does.
  static std::u16string ComposeOsName(const OsVersionRecord& version);
  static int ServicePackNumber(std::u16string_view servicePack);
  // "major.minor.build.sub" into four numbers; false (untouched) when the
  // text does not start with four numbers.
  static bool ScanVersion(std::u16string_view text, int out[4]);

  const char16_t* GetOsName() const { return m_szOsName; }
  const char16_t* GetCpuName() const { return m_szCpuName; }
  const char16_t* GetCpuIdentifier() const { return m_szCpuIdentifier; }
  const char16_t* GetCpuVendor() const { return m_szCpuVendor; }
  const char16_t* GetAdapterDescription() const { return m_szAdapter; }
  bool IsNT() const { return m_bNT; }
  std::uint32_t GetCpuMHz() const { return m_dwCpuMHz; }
  std::uint32_t GetProcessorCount() const { return m_dwProcessorCount; }
  int GetServicePack() const { return m_iServicePack; }
  std::uint32_t GetMajorVersion() const { return m_dwMajor; }
  std::uint32_t GetMinorVersion() const { return m_dwMinor; }
  std::uint32_t GetBuildNumber() const { return m_dwBuild; }
  std::uint32_t GetMemoryLoad() const { return m_dwMemoryLoad; }
  std::uint64_t GetTotalPhysical() const { return m_qwTotalPhys; }
  std::uint64_t GetAvailablePhysical() const { return m_qwAvailPhys; }
  std::uint64_t GetTotalPageFile() const { return m_qwTotalPageFile; }
  std::uint64_t GetAvailablePageFile() const { return m_qwAvailPageFile; }
  std::uint64_t GetTotalVirtual() const { return m_qwTotalVirtual; }
  std::uint64_t GetAvailableVirtual() const { return m_qwAvailVirtual; }
  const int* GetIeVersion() const { return m_iIeVersion; }
  // Product, version, sub-version, build.
  const std::uint16_t* GetDriverVersion() const { return m_wDriverVersion; }
  std::uint32_t GetMemoryTotalMB() const { return static_cast<std::uint32_t>(m_qwTotalPhys >> 20); }

 private:
  char16_t m_szCpuName[kTextLength] = {};
  char16_t m_szCpuIdentifier[kTextLength] = {};
  char16_t m_szCpuVendor[kTextLength] = {};
  char16_t m_szOsName[kTextLength] = {};
  bool m_bNT = false;
  std::uint32_t m_dwCpuMHz = 0;
  std::uint32_t m_dwProcessorCount = 0;
  int m_iServicePack = 0;
  std::uint32_t m_dwBuild = 0;
  std::uint32_t m_dwMinor = 0;
  std::uint32_t m_dwMajor = 0;
  bool m_bPsapiLoaded = false;
  std::uint32_t m_dwMemoryLoad = 0;
  std::uint64_t m_qwTotalPhys = 0;
  std::uint64_t m_qwAvailPhys = 0;
  std::uint64_t m_qwTotalPageFile = 0;
  std::uint64_t m_qwAvailPageFile = 0;
  std::uint64_t m_qwTotalVirtual = 0;
  std::uint64_t m_qwAvailVirtual = 0;
  int m_iIeVersion[4] = {};
  char16_t m_szAdapter[kAdapterLength] = {};
  std::uint16_t m_wDriverVersion[4] = {};
};
