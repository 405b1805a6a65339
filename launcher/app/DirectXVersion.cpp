#include "launcher/app/DirectXVersion.h"

#include <string>

#include "support/WideFormat.h"

namespace {

constexpr std::uint32_t High(std::uint32_t a, std::uint32_t b) { return (a << 16) | b; }
constexpr std::uint32_t Low(std::uint32_t c, std::uint32_t d) { return (c << 16) | d; }

struct Threshold {
  std::uint32_t low = 0, high = 0;
};

// One row of the file table. Rows with `byFirstNumber` match only files
// whose first version number is 4 or 5, each against its own threshold.
struct FileRow {
  const char16_t* file;
  Threshold any;  // the whole-version threshold (rows without first-number rule)
  bool byFirstNumber;
  Threshold four;  // threshold when the first number is 4
  Threshold five;  // threshold when the first number is 5
  std::uint32_t major, minor;
  char16_t letter;
};

constexpr Threshold T(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return Threshold{Low(c, d), High(a, b)};
}

// In order: a later matching row overrides an earlier one.
const FileRow kRows[] = {
    {u"\\ddraw.dll", T(4, 2, 0, 95), false, {}, {}, 1, 0, u' '},
    {u"\\ddraw.dll", T(4, 3, 0, 1096), false, {}, {}, 2, 0, u' '},
    {u"\\ddraw.dll", T(4, 4, 0, 68), false, {}, {}, 3, 0, u' '},
    {u"\\d3drg8x.dll", T(4, 4, 0, 70), false, {}, {}, 3, 0, u'a'},
    {u"\\ddraw.dll", T(4, 5, 0, 155), false, {}, {}, 5, 0, u' '},
    {u"\\ddraw.dll", T(4, 6, 0, 318), false, {}, {}, 6, 0, u' '},
    {u"\\ddraw.dll", T(4, 6, 0, 436), false, {}, {}, 6, 1, u' '},
    {u"\\dplayx.dll", T(4, 6, 3, 518), false, {}, {}, 6, 1, u'a'},
    {u"\\ddraw.dll", T(4, 7, 0, 700), false, {}, {}, 7, 0, u' '},
    {u"\\dinput.dll", T(4, 7, 0, 716), false, {}, {}, 7, 0, u'a'},
    {u"\\ddraw.dll", {}, true, T(4, 8, 0, 400), T(5, 1, 2258, 400), 8, 0, u' '},
    {u"\\d3d8.dll", {}, true, T(4, 8, 1, 881), T(5, 1, 2600, 881), 8, 1, u' '},
    {u"\\d3d8.dll", {}, true, T(4, 8, 1, 901), T(5, 1, 2600, 901), 8, 1, u'a'},
    {u"\\mpg2splt.ax", T(6, 3, 1, 885), false, {}, {}, 8, 1, u'b'},
    {u"\\dpnet.dll", {}, true, T(4, 9, 0, 134), T(5, 2, 3677, 134), 8, 2, u' '},
};

bool AtLeast(std::uint32_t low, std::uint32_t high, const Threshold& t) {
  return CompareFileVersion(low, high, t.low, t.high) >= 0;
}

bool RowMatches(const FileRow& row, std::uint32_t low, std::uint32_t high) {
  if (!row.byFirstNumber) return AtLeast(low, high, row.any);
  switch (high >> 16) {
    case 4:
      return AtLeast(low, high, row.four);
    case 5:
      return AtLeast(low, high, row.five);
    default:
      return false;
  }
}

// The system folder followed by the file name, in a 512-character buffer.
std::u16string SystemFile(const std::u16string& folder, const char16_t* name) {
  std::u16string path = folder + name;
  if (path.size() > 511) path.resize(511);
  return path;
}

}  // namespace

int CompareFileVersion(std::uint32_t lowA, std::uint32_t highA, std::uint32_t lowB, std::uint32_t highB) {
  if (highA != highB) return highA > highB ? 1 : -1;
  if (lowA != lowB) return lowA > lowB ? 1 : -1;
  return 0;
}

bool GetDirectXVersionFromFiles(const DirectXProbe& probe, char16_t* letter, std::uint32_t* major,
                                std::uint32_t* minor) {
  auto set = [&](std::uint32_t ma, std::uint32_t mi, char16_t le) {
    if (major != nullptr) *major = ma;
    if (minor != nullptr) *minor = mi;
    if (letter != nullptr) *letter = le;
  };
  std::u16string folder;
  if (!probe.SystemDirectory(folder)) {
    set(0, 0, u' ');
    return true;
  }
  if (folder.size() > 260) folder.resize(260);
  bool found = false;
  for (const FileRow& row : kRows) {
    std::uint32_t low = 0, high = 0;
    if (!probe.FileFixedVersion(SystemFile(folder, row.file), low, high)) continue;
    if (!RowMatches(row, low, high)) continue;
    set(row.major, row.minor, row.letter);
    found = true;
  }
  std::uint32_t low = 0, high = 0;
  if (probe.FileFixedVersion(SystemFile(folder, u"\\d3d9.dll"), low, high)) {
    if (major != nullptr) *major = 9;
  } else if (found) {
    return true;
  } else if (major != nullptr) {
    *major = 0;
  }
  if (minor != nullptr) *minor = 0;
  if (letter != nullptr) *letter = u' ';
  return true;
}

std::uint32_t PackDirectXVersion(const DirectXVersion& version) {
  std::uint32_t packed = (version.major << 16) + ((version.minor & 0xFF) << 8);
  if (version.letter >= u'a' && version.letter <= u'z')
    packed += static_cast<std::uint32_t>(version.letter - u'a' + 1);
  return packed;
}

void FormatDirectXVersion(const DirectXVersion& version, char16_t (&text)[kDirectXTextCapacity]) {
  if (version.letter == u' ') {
    WFormat(text, kDirectXTextCapacity, u"%d.%d", static_cast<int>(version.major),
            static_cast<int>(version.minor));
  } else {
    WFormat(text, kDirectXTextCapacity, u"%d.%d%c", static_cast<int>(version.major),
            static_cast<int>(version.minor), static_cast<int>(version.letter));
  }
}

bool GetDirectXVersion(const DirectXProbe& probe, char16_t* text, std::uint32_t* packed) {
  if (text != nullptr) text[0] = 0;
  if (packed != nullptr) *packed = 0;
  DirectXVersion version;
  if (!probe.QueryDxDiagVersion(version.major, version.minor, version.letter)) {
    version = DirectXVersion{};
    if (!GetDirectXVersionFromFiles(probe, &version.letter, &version.major, &version.minor)) return false;
  }
  if (version.letter >= u'A' && version.letter <= u'Z')
    version.letter = static_cast<char16_t>(version.letter - u'A' + u'a');
  if (packed != nullptr) *packed = PackDirectXVersion(version);
  if (text != nullptr) {
    char16_t formatted[kDirectXTextCapacity];
    FormatDirectXVersion(version, formatted);
    for (std::size_t i = 0; i < kDirectXTextCapacity; ++i) text[i] = formatted[i];
  }
  return true;
}
