#pragma once
// The facts of the computer as the launcher shows and judges them: the
// Windows kind and its display name, the processor, the drives and the
// byte-size texts. The facts are read by the Windows program; the texts and
// decisions made from them are portable.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The Windows version record and the few system facts the names need.
struct OsVersionInfo {
  std::uint32_t platformId = 0;  // 0 Win32s, 1 Windows 9x, 2 NT
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t build = 0;
  std::uint32_t productType = 1;  // 1 workstation
  std::uint32_t suiteMask = 0;
  std::u16string servicePack;  // "Service Pack 3", or empty
  // 0 x86, 6 Itanium, 9 x64.
  std::uint32_t processorArchitecture = 0;
  // The product type the system reports for version 6.0 (0 when unknown).
  std::uint32_t productInfo = 0;
  // System metrics 86 to 89.
  bool tabletPc = false;
  bool mediaCenter = false;
  bool starterEdition = false;
  bool serverR2 = false;
};

struct ProcessorInfo {
  std::u16string name;
  std::u16string identifier;
  std::u16string vendor;
  std::uint32_t clockMHz = 0;
};

struct DriveInfo {
  char16_t letter = 0;
  // Size texts as `FormatByteSize` makes them, whatever their length.
  std::u16string totalText;
  std::u16string freeText;
  std::u16string typeName;
  std::uint64_t totalBytes = 0;
  std::uint64_t freeBytes = 0;
};

using DriveTable = std::array<std::optional<DriveInfo>, 26>;

// What `EnumerateDrives` asks of the system for a root such as "C:".
struct DriveQuery {
  // 0 unknown, 1 no root directory, 2 removable, 3 fixed, 4 remote, 5 CD, 6 RAM disk.
  std::function<std::uint32_t(std::u16string_view root)> type;
  // Total and free bytes; false when the query fails.
  std::function<bool(std::u16string_view root, std::uint64_t& total, std::uint64_t& free)> space;
};

namespace system_info {
inline constexpr int kBytes = 0, kKiloBytes = 1, kMegaBytes = 2, kGigaBytes = 3, kTeraBytes = 4,
                     kAutomaticUnit = 5;
// The longest text `FormatByteSize` writes, terminator included.
inline constexpr std::size_t kSizeTextCapacity = 32;
}  // namespace system_info

// The smallest digit 1 to 9 in the service-pack text; 0 when none occurs.
std::uint32_t ServicePackNumber(std::u16string_view servicePack);
// True when the Windows of `info` is of the kind: 0 Win32s, 1 to 3 Windows
// 95, 98 and Me, 4 NT 4, 5 2000, 6 XP (7 to 9 its editions), 10 XP x64,
// 11 Server 2003 R2, 13 and 14 Vista and Server 2008, 15 and 16 Server 2008
// R2 and 7; false for any other kind.
bool IsOsKind(const OsVersionInfo& info, int kind);
// "Microsoft Windows XP Professional Service Pack 3 (build 2600)" and the
// like. 1 when the text was built, 0 (text untouched) for Windows before the
// NT family's version 5.
int GetOsDisplayName(const OsVersionInfo& info, std::u16string& text);
// True when the processor name begins with "amd", in any case.
bool IsAmdProcessorName(std::u16string_view name);
// The value in the unit (0 Bytes, 1 KB, 2 MB, 3 GB, 4 TB, 5 the largest that
// keeps it at 1024 or more of the unit below), grouped by three with ",",
// "." before the decimals, no leading zero: "1.50 KB", "233 GB", ".50 MB".
std::u16string FormatByteSize(int unit, std::uint64_t value);
// The drive type's name.
const char16_t* DriveTypeName(std::uint32_t type);
// Fills the 26 slots from the system: a letter without root directory
// leaves its slot empty.
void EnumerateDrives(DriveTable& drives, const DriveQuery& query);
