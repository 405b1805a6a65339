#pragma once
// Fixed-width little-endian integers in byte buffers. File formats and
// network messages are read and written through these, field by field, so
// the bytes are the same on every build whatever its own byte order.
#include <cstdint>

namespace platform::le {

constexpr std::uint16_t ReadU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
constexpr std::uint32_t ReadU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
constexpr std::uint64_t ReadU64(const std::uint8_t* p) {
  return static_cast<std::uint64_t>(ReadU32(p)) | (static_cast<std::uint64_t>(ReadU32(p + 4)) << 32);
}
constexpr std::int16_t ReadI16(const std::uint8_t* p) { return static_cast<std::int16_t>(ReadU16(p)); }
constexpr std::int32_t ReadI32(const std::uint8_t* p) { return static_cast<std::int32_t>(ReadU32(p)); }
constexpr std::int64_t ReadI64(const std::uint8_t* p) { return static_cast<std::int64_t>(ReadU64(p)); }

constexpr void WriteU16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
constexpr void WriteU32(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
  p[2] = static_cast<std::uint8_t>(v >> 16);
  p[3] = static_cast<std::uint8_t>(v >> 24);
}
constexpr void WriteU64(std::uint8_t* p, std::uint64_t v) {
  WriteU32(p, static_cast<std::uint32_t>(v));
  WriteU32(p + 4, static_cast<std::uint32_t>(v >> 32));
}
constexpr void WriteI16(std::uint8_t* p, std::int16_t v) { WriteU16(p, static_cast<std::uint16_t>(v)); }
constexpr void WriteI32(std::uint8_t* p, std::int32_t v) { WriteU32(p, static_cast<std::uint32_t>(v)); }
constexpr void WriteI64(std::uint8_t* p, std::int64_t v) { WriteU64(p, static_cast<std::uint64_t>(v)); }

}  // namespace platform::le
