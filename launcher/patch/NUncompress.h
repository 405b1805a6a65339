#pragma once
// Inflates one downloaded file (a single zlib stream) into its installed
// place and restores its last-write time.
#include <cstdint>
#include <string_view>

namespace NUncompressCode {
constexpr int kOk = 1;
constexpr int kNoSource = -1;
constexpr int kNoFolder = -2;
constexpr int kBadStream = -3;
constexpr int kNoTarget = -4;
}  // namespace NUncompressCode

// The stream is inflated into a side file beside the target, which replaces
// the target (a read-only one included) only when the whole stream arrived
// intact; on any failure the target is left as it was. `fileTime` is the
// FILETIME's low and high halves, or null; it is applied when both halves
// are nonzero. True exactly when the code is kOk. Failures other than a
// missing source append a line to ".\log_NUncompressFile.txt".
bool NUncompress(std::u16string_view source, std::u16string_view target, const std::uint32_t* fileTime,
                 int* resultCode = nullptr);
