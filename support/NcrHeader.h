#pragma once
// The optional 24-byte header in front of table, key=value and text files.
// When present, the body that follows it is stored through a byte transform
// keyed by one parameter byte; the readers decode it before parsing.
//
//   offset 0   3 bytes  "NCR"
//   offset 3   1 byte   not examined
//   offset 4   u16      1
//   offset 6   u16      1
//   offset 8   u32      body length in bytes
//   offset 12  u32      transform parameter (only its lowest byte is used)
//   offset 16  8 bytes  not examined
#include <cstddef>
#include <cstdint>
#include <vector>

struct NcrHeader {
  static constexpr std::size_t kSize = 24;

  std::uint32_t bodyLength = 0;
  std::uint8_t parameter = 0;

  // True when `data` begins with a valid header: at least 24 bytes, the
  // signature, both version words 1 and a body that fits in the rest.
  static bool Test(const std::uint8_t* data, std::size_t size, NcrHeader* header);
  // Writes the 24 header bytes for a body of `bodyLength` bytes.
  static void Write(std::uint8_t* out, std::uint32_t bodyLength, std::uint8_t parameter);
};

// Decodes n bytes. Byte i (all but the last) becomes (in[i] - p) ^ in[i+1],
// with in[i+1] taken as stored; the last becomes in[n-1] ^ p. `out` may lie
// at or below `in` in the same buffer (the readers decode the body into the
// start of the buffer that holds the header).
void NcrDecode(const std::uint8_t* in, std::uint8_t* out, std::size_t n, std::uint8_t p);
void NcrDecodeInPlace(std::uint8_t* data, std::size_t n, std::uint8_t p);

// The inverse transform: NcrDecode(NcrEncode(x)) == x. `out` may equal `in`.
void NcrEncode(const std::uint8_t* in, std::uint8_t* out, std::size_t n, std::uint8_t p);

// A whole headed file: the header followed by the encoded body.
std::vector<std::uint8_t> NcrEncodeFile(const std::uint8_t* body, std::size_t n, std::uint8_t p);
