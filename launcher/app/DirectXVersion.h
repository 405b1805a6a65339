#pragma once
// The installed DirectX version: from the diagnostic provider, or decided
// from the file versions of DirectX system files when the provider cannot
// answer. The launcher refuses to run below 9.0 and shows the version in its
// options dialog.
#include <cstddef>
#include <cstdint>

#include "launcher/app/DirectXProbe.h"

struct DirectXVersion {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  char16_t letter = u' ';  // a blank when there is none
};

// The lowest packed version the launcher runs with (9.0).
constexpr std::uint32_t kLowestDirectXVersion = 0x90000;
// Capacity of the version text: at most 9 characters and the terminator.
constexpr std::size_t kDirectXTextCapacity = 10;

// 1 when A is newer, -1 when older, 0 when equal: the high halves first,
// then the low halves, both unsigned.
int CompareFileVersion(std::uint32_t lowA, std::uint32_t highA, std::uint32_t lowB, std::uint32_t highB);

// Decides the version from the file versions of the system folder's DirectX
// files. Always succeeds; absent outputs are skipped.
bool GetDirectXVersionFromFiles(const DirectXProbe& probe, char16_t* letter, std::uint32_t* major,
                                std::uint32_t* minor);

// Major in bits 16 and up, minor in bits 8..15, the letter's place in the
// alphabet ("a" = 1) in bits 0..7 (0 unless a lower-case letter).
std::uint32_t PackDirectXVersion(const DirectXVersion& version);
// "%d.%d" or "%d.%d%c", cut to the capacity.
void FormatDirectXVersion(const DirectXVersion& version, char16_t (&text)[kDirectXTextCapacity]);

// The provider first, the files next. Both outputs (each may be absent) are
// cleared first and filled only on success; false when neither method could
// tell the version.
bool GetDirectXVersion(const DirectXProbe& probe, char16_t* text, std::uint32_t* packed);
