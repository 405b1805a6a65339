#include "launcher/app/SystemInfo.h"

#include <cstdio>
#include <string>

namespace {

std::u16string Ascii(const char* text) {
  return std::u16string(text, text + std::char_traits<char>::length(text));
}

// Adds one to a run of decimal digits; "99" becomes "100".
void Increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The number in "%.2f" rounded half up to `decimals`, grouped by three with
// ",", "." before the decimals and no leading zero.
std::string GroupedNumber(double value, int decimals) {
  char fixed[400];
  std::snprintf(fixed, sizeof fixed, "%.2f", value);
  std::string text = fixed;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  const std::size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? "00" : text.substr(point + 1);
  fraction.resize(2, '0');
  if (decimals < 2) {
    const bool up = fraction[static_cast<std::size_t>(decimals)] >= '5';
    fraction.resize(static_cast<std::size_t>(decimals));
    if (up) {
      std::string joined = whole + fraction;
      Increment(joined);
      whole = joined.substr(0, joined.size() - fraction.size());
      fraction = joined.substr(joined.size() - fraction.size());
    }
  }
  std::string grouped;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i != 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  if (grouped == "0" && decimals > 0) grouped.clear();
  std::string out = negative ? "-" : "";
  out += grouped;
  if (decimals > 0) out += "." + fraction;
  return out;
}

const char* ProductEdition(std::uint32_t productInfo) {
  switch (productInfo) {
    case 1:
      return "Ultimate Edition";
    case 2:
      return "Home Basic Edition";
    case 3:
      return "Home Premium Edition";
    case 4:
    case 10:
      return "Enterprise Edition";
    case 6:
      return "Business Edition";
    case 7:
      return "Standard Edition";
    case 8:
      return "Datacenter Edition";
    case 9:
      return "Small Business Server";
    case 11:
      return "Starter Edition";
    case 12:
      return "Datacenter Edition (core installation)";
    case 13:
      return "Standard Edition (core installation)";
    case 14:
      return "Enterprise Edition (core installation)";
    case 15:
      return "Enterprise Edition for Itanium-based Systems";
    case 17:
      return "Web Server Edition";
    case 18:
      return "Cluster Server Edition";
    case 25:
      return "Small Business Server Premium Edition";
    default:
      return "";
  }
}

constexpr std::uint32_t kWorkstation = 1;
constexpr std::uint32_t kItanium = 6, kAmd64 = 9, kIntel = 0;
constexpr std::uint32_t kDatacenter = 0x80, kEnterprise = 0x2, kComputeCluster = 0x4000, kWeb = 0x400,
                        kPersonal = 0x200, kStorageServer = 0x2000, kHomeServer = 0x8000;

}  // namespace

std::uint32_t ServicePackNumber(std::u16string_view servicePack) {
  std::uint32_t smallest = 0;
  for (const char16_t c : servicePack) {
    if (c < u'1' || c > u'9') continue;
    const std::uint32_t digit = static_cast<std::uint32_t>(c - u'0');
    if (smallest == 0 || digit < smallest) smallest = digit;
  }
  return smallest;
}

bool IsOsKind(const OsVersionInfo& v, int kind) {
  const bool workstation = v.productType == kWorkstation;
  const bool xp = v.platformId == 2 && v.major == 5 && v.minor == 1;
  switch (kind) {
    case 0:
      return v.platformId == 0;
    case 1:
      return v.platformId == 1 && v.major == 4 && v.minor < 10;
    case 2:
      return v.platformId == 1 && v.major == 4 && v.minor == 10;
    case 3:
      return v.platformId == 1 && v.major == 4 && v.minor == 90;
    case 4:
      return v.platformId == 2 && v.major == 4 && v.minor == 0;
    case 5:
      return v.platformId == 2 && v.major == 5 && v.minor == 0;
    case 6:
      return xp;
    case 7:
      return xp && v.mediaCenter;
    case 8:
      return xp && v.starterEdition;
    case 9:
      return xp && v.tabletPc;
    case 10:
      return v.major == 5 && v.minor == 2 && workstation && v.processorArchitecture == kAmd64;
    case 11:
      return v.major == 5 && v.minor == 2 && v.serverR2;
    case 13:
      return v.major == 6 && v.minor == 0 && workstation;
    case 14:
      return v.major == 6 && v.minor == 0 && !workstation;
    case 15:
      return v.major == 6 && v.minor == 1 && !workstation;
    case 16:
      return v.major == 6 && v.minor == 1 && workstation;
    default:
      return false;
  }
}

int GetOsDisplayName(const OsVersionInfo& v, std::u16string& out) {
  if (v.platformId != 2 || v.major < 5) {
    std::fputs("This sample does not support this version of Windows.\n", stdout);
    return 0;
  }
  const bool workstation = v.productType == kWorkstation;
  std::string text = "Microsoft ";
  if (v.major == 6 && v.minor == 1) {
    text += workstation ? "Windows 7 " : "Windows Server 2008 R2 ";
  } else if (v.major == 6 && v.minor == 0) {
    text += workstation ? "Windows Vista " : "Windows Server 2008 ";
    text += ProductEdition(v.productInfo);
    if (v.processorArchitecture == kAmd64)
      text += ", 64-bit";
    else if (v.processorArchitecture == kIntel)
      text += ", 32-bit";
  } else if (v.major == 5 && v.minor == 2) {
    if (v.serverR2)
      text += "Windows Server 2003 R2, ";
    else if (v.suiteMask == kStorageServer)
      text += "Windows Storage Server 2003";
    else if (v.suiteMask == kHomeServer)
      text += "Windows Home Server";
    else if (workstation && v.processorArchitecture == kAmd64)
      text += "Windows XP Professional x64 Edition";
    else
      text += "Windows Server 2003, ";
    if (!workstation) {
      const std::uint32_t suite = v.suiteMask;
      if (v.processorArchitecture == kItanium) {
        if (suite & kDatacenter)
          text += "Datacenter Edition for Itanium-based Systems";
        else if (suite & kEnterprise)
          text += "Enterprise Edition for Itanium-based Systems";
      } else if (v.processorArchitecture == kAmd64) {
        text += (suite & kDatacenter)   ? "Datacenter x64 Edition"
                : (suite & kEnterprise) ? "Enterprise x64 Edition"
                                        : "Standard x64 Edition";
      } else {
        text += (suite & kComputeCluster) ? "Compute Cluster Edition"
                : (suite & kDatacenter)   ? "Datacenter Edition"
                : (suite & kEnterprise)   ? "Enterprise Edition"
                : (suite & kWeb)          ? "Web Edition"
                                          : "Standard Edition";
      }
    }
  } else if (v.major == 5 && v.minor == 1) {
    text += "Windows XP ";
    text += (v.suiteMask & kPersonal) ? "Home Edition" : "Professional";
  } else if (v.major == 5 && v.minor == 0) {
    text += "Windows 2000 ";
    if (workstation)
      text += "Professional";
    else
      text += (v.suiteMask & kDatacenter)   ? "Datacenter Server"
              : (v.suiteMask & kEnterprise) ? "Advanced Server"
                                            : "Server";
  }
  std::u16string result = Ascii(text.c_str());
  if (!v.servicePack.empty()) result += u" " + v.servicePack;
  char build[80];
  std::snprintf(build, sizeof build, " (build %u)", static_cast<unsigned>(v.build));
  result += Ascii(build);
  if (result.size() > 255) result.resize(255);
  out = result;
  return 1;
}

bool IsAmdProcessorName(std::u16string_view name) {
  static constexpr char16_t kAmd[] = u"amd";
  if (name.size() < 3) return false;
  for (std::size_t i = 0; i < 3; ++i) {
    char16_t c = name[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != kAmd[i]) return false;
  }
  return true;
}

std::u16string FormatByteSize(int unit, std::uint64_t bytes) {
  static const char* const kUnits[] = {"Bytes", "KB", "MB", "GB", "TB"};
  double value = static_cast<double>(static_cast<std::int64_t>(bytes));
  if (unit == system_info::kAutomaticUnit) {
    unit = 0;
    while (unit < 4 && value >= 1024.0) value /= 1024.0, ++unit;
  } else {
    if (unit < 0 || unit > 4) unit = 0;
    for (int i = 0; i < unit; ++i) value /= 1024.0;
  }
  const int decimals = (unit == 0 || value > 100.0 || value == 0.0) ? 0 : value > 10.0 ? 1 : 2;
  std::string text = GroupedNumber(value, decimals);
  if (text.size() > system_info::kSizeTextCapacity - 1) text.resize(system_info::kSizeTextCapacity - 1);
  text += " ";
  text += kUnits[unit];
  if (text.size() > system_info::kSizeTextCapacity - 1) text.resize(system_info::kSizeTextCapacity - 1);
  return Ascii(text.c_str());
}

const char16_t* DriveTypeName(std::uint32_t type) {
  switch (type) {
    case 2:
      return u"이동 가능한 디스크";
    case 3:
      return u"로컬 디스크";
    case 4:
      return u"네트워크 드라이브";
    case 5:
      return u"컴팩트 디스크";
    case 6:
      return u"램 디스크";
    default:
      return u"알 수 없음";
  }
}

void EnumerateDrives(DriveTable& drives, const DriveQuery& query) {
  for (int i = 0; i < 26; ++i) {
    const char16_t letter = static_cast<char16_t>(u'A' + i);
    const char16_t root[3] = {letter, u':', 0};
    const std::uint32_t type = query.type ? query.type(root) : 1;
    std::optional<DriveInfo>& slot = drives[static_cast<std::size_t>(i)];
    if (type == 1) {
      slot.reset();
      continue;
    }
    if (!slot) slot.emplace();
    DriveInfo& drive = *slot;
    drive.totalBytes = 0;
    drive.freeBytes = 0;
    if ((type == 2 || type == 3 || type == 4 || type == 6) && query.space &&
        !query.space(root, drive.totalBytes, drive.freeBytes)) {
      drive.totalBytes = 0;
      drive.freeBytes = 0;
    }
    drive.letter = letter;
    drive.typeName = DriveTypeName(type);
    drive.totalText = FormatByteSize(system_info::kAutomaticUnit, drive.totalBytes);
    drive.freeText = FormatByteSize(system_info::kAutomaticUnit, drive.freeBytes);
  }
}
