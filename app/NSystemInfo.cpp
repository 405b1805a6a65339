#include "app/NSystemInfo.h"

#include <algorithm>
#include <memory>

#include "app/SystemInfoSource.h"
#include "platform/Registry.h"

namespace {

constexpr std::size_t kMaxText = NSystemInfo::kTextLength - 1;

void CopyText(char16_t* out, std::size_t capacity, std::u16string_view text) {
  const std::size_t n = std::min(text.size(), capacity - 1);
  std::copy_n(text.data(), n, out);
  out[n] = 0;
}

// Appends, keeping the name within 127 characters.
void Append(std::u16string& name, std::u16string_view text) {
  if (name.size() >= kMaxText) return;
  name.append(text.substr(0, kMaxText - name.size()));
}

}  // namespace

NSystemInfo::NSystemInfo() { m_bNT = system_info_source::IsNT(); }

NSystemInfo::~NSystemInfo() {
  if (m_bPsapiLoaded) system_info_source::ReleaseProcessMemory();
}

void NSystemInfo::Collect(void* direct3d) {
  if (m_bNT && !m_bPsapiLoaded) m_bPsapiLoaded = system_info_source::LoadProcessMemory();
  ReadOsName();
  m_dwProcessorCount = system_info_source::ProcessorCount();
  ReadCpu();
  ReadMemory();
  ReadIeVersion();
  if (direct3d != nullptr) ReadAdapter(direct3d);
}

int NSystemInfo::ServicePackNumber(std::u16string_view servicePack) {
  for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
    if (servicePack.find(digit) != std::u16string_view::npos) return digit - u'0';
  }
  return 0;
}

std::u16string NSystemInfo::ComposeOsName(const OsVersionRecord& v) {
  std::u16string name;
  if (v.nt) {
    const int servicePack = ServicePackNumber(v.servicePack);
    if (v.major == 4) {
      Append(name, u"Windows NT 4.0");
    } else if (v.major > 4) {
      // Every later major version is named by its minor version alone.
      if (v.minor == 0) Append(name, u"Windows 2000");
      if (v.minor == 1) Append(name, u"Windows XP");
    }
    if ((v.major >= 5 || servicePack >= 6) && v.extended) {
      if (v.productType == 1) {
        if (v.major == 5 && v.minor == 1) {
          Append(name, (v.suiteMask & kSuitePersonal) ? u" Home Edition" : u" Professional Edition");
        } else if (v.major == 5 && v.minor == 0) {
          Append(name, u" Professional");
        } else if (v.major == 4) {
          Append(name, u" Workstation");
        }
      } else if (v.productType == 2 || v.productType == 3) {
        if (v.major == 5) {
          if (v.suiteMask & kSuiteEnterprise) Append(name, u" Advanced");
          if (v.suiteMask & kSuiteDataCenter) Append(name, u" DataCenter");
          if (v.suiteMask & kSuiteTerminal) Append(name, u" Terminal");
          if (v.suiteMask & kSuiteBackOffice) Append(name, u" BackOffice");
          Append(name, u" Server");
        } else if (v.major == 4 && v.minor == 0) {
          Append(name, u" Server");
        }
        if (v.productType == 2) Append(name, u" Domain Controller");
      }
    }
    if (servicePack != 0) {
      Append(name, u" ");
      Append(name, v.servicePack);
    }
  } else {
    if (v.minor == 0) Append(name, u"Windows 95");
    if (v.minor == 10) Append(name, u"Windows 98");
    if (v.minor == 90) Append(name, u"Windows ME");
    Append(name, v.servicePack);
  }
  return name;
}

void NSystemInfo::ReadOsName() {
  OsVersionRecord version;
  if (!system_info_source::ReadOsVersion(version, false)) return;
  m_dwMajor = version.major;
  m_dwMinor = version.minor;
  m_dwBuild = version.build;
  if (version.nt) {
    m_iServicePack = ServicePackNumber(version.servicePack);
    if (version.major >= 5 || m_iServicePack >= 6) {
      system_info_source::ReadOsVersion(version, true);
    }
  }
  CopyText(m_szOsName, kTextLength, ComposeOsName(version));
  m_szOsName[kTextLength - 1] = 0;
}

void NSystemInfo::ReadCpu() {
  auto key = platform::RegistryKey::Open(platform::RegistryRoot::LocalMachine,
                                         u"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", false);
  if (key == nullptr) return;
  std::u16string value;
  if (key->GetString(u"Identifier", value) && !value.empty()) {
    CopyText(m_szCpuIdentifier, kMaxText + 1, value);
  }
  if (key->GetString(u"VendorIdentifier", value) && !value.empty()) {
    CopyText(m_szCpuVendor, kMaxText + 1, value);
  }
  if (key->GetString(u"ProcessorNameString", value) && !value.empty()) {
    CopyText(m_szCpuName, kMaxText + 1, value);
  }
  std::uint32_t mhz = 0;
  if (key->GetDword(u"~MHz", mhz)) m_dwCpuMHz = mhz;
}

void NSystemInfo::ReadMemory() {
  system_info_source::MemoryFigures figures;
  if (!system_info_source::ReadMemory(m_bNT, m_dwMajor, figures)) return;
  m_dwMemoryLoad = figures.load;
  m_qwTotalPhys = figures.totalPhys;
  m_qwAvailPhys = figures.availPhys;
  m_qwTotalPageFile = figures.totalPageFile;
  m_qwAvailPageFile = figures.availPageFile;
  m_qwTotalVirtual = figures.totalVirtual;
  m_qwAvailVirtual = figures.availVirtual;
}

bool NSystemInfo::ScanVersion(std::u16string_view text, int out[4]) {
  int values[4] = {};
  std::size_t pos = 0;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (pos >= text.size() || text[pos] != u'.') return false;
      ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
      negative = text[pos] == u'-';
      ++pos;
    }
    const std::size_t start = pos;
    long long value = 0;
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
      if (value < 1000000000LL) value = value * 10 + (text[pos] - u'0');
      ++pos;
    }
    if (pos == start) return false;
    values[i] = static_cast<int>(negative ? -value : value);
  }
  std::copy_n(values, 4, out);
  return true;
}

void NSystemInfo::ReadIeVersion() {
  auto key = platform::RegistryKey::Open(platform::RegistryRoot::LocalMachine,
                                         u"SOFTWARE\\Microsoft\\Internet Explorer", false);
  if (key == nullptr) return;
  std::u16string version;
  if (!key->GetString(u"Version", version)) return;
  if (version.size() > 50) version.resize(50);  // 100 bytes
  ScanVersion(version, m_iIeVersion);
}

void NSystemInfo::ReadAdapter(void* direct3d) {
  std::u16string description;
  std::uint16_t driver[4] = {};
  if (!system_info_source::ReadAdapter(direct3d, description, driver)) return;
  CopyText(m_szAdapter, kAdapterLength, description);
  std::copy_n(driver, 4, m_wDriverVersion);
}

std::uint32_t NSystemInfo::GetWorkingSetKB() const {
  if (!m_bPsapiLoaded) return 0;
  return system_info_source::WorkingSetKB();
}
