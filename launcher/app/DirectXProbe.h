#pragma once
// What the DirectX version detection needs of the platform: the system
// folder, the fixed file version of a file's version resource and the
// DirectX diagnostic provider. The Windows program has the real one; tests
// describe a computer with a fake.
#include <cstdint>
#include <string>
#include <string_view>

class DirectXProbe {
 public:
  virtual ~DirectXProbe() = default;
  // The system folder (no trailing backslash); false when it cannot be read.
  virtual bool SystemDirectory(std::u16string& folder) const = 0;
  // The 64-bit fixed file version as two halves: `high` holds the first two
  // numbers, `low` the last two. False when the file has no readable version.
  virtual bool FileFixedVersion(std::u16string_view path, std::uint32_t& low, std::uint32_t& high) const = 0;
  // Major, minor and letter from the diagnostic provider; true only when all
  // three were read (the outputs keep what was read otherwise).
  virtual bool QueryDxDiagVersion(std::uint32_t& major, std::uint32_t& minor, char16_t& letter) const = 0;
};
