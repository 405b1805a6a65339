#include "support/NcrHeader.h"

#include <cstring>

#include "platform/LittleEndian.h"

using platform::le::ReadU16;
using platform::le::ReadU32;
using platform::le::WriteU32;

bool NcrHeader::Test(const std::uint8_t* data, std::size_t size, NcrHeader* header) {
  if (data == nullptr || size < kSize) return false;
  if (data[0] != 'N' || data[1] != 'C' || data[2] != 'R') return false;
  if (ReadU16(data + 4) != 1 || ReadU16(data + 6) != 1) return false;
  const std::uint32_t body = ReadU32(data + 8);
  if (body > size - kSize) return false;
  if (header != nullptr) {
    header->bodyLength = body;
    header->parameter = data[12];
  }
  return true;
}

void NcrHeader::Write(std::uint8_t* out, std::uint32_t bodyLength, std::uint8_t parameter) {
  std::memset(out, 0, kSize);
  out[0] = 'N';
  out[1] = 'C';
  out[2] = 'R';
  out[4] = 1;
  out[6] = 1;
  WriteU32(out + 8, bodyLength);
  WriteU32(out + 12, parameter);
}

void NcrDecode(const std::uint8_t* in, std::uint8_t* out, std::size_t n, std::uint8_t p) {
  if (n == 0) return;
  // Forward order is safe for out <= in: byte i is written only after bytes i
  // and i + 1 of the input have been read, and later reads lie above it.
  std::uint8_t current = in[0];
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const std::uint8_t next = in[i + 1];
    out[i] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(current - p) ^ next);
    current = next;
  }
  out[n - 1] = static_cast<std::uint8_t>(current ^ p);
}

void NcrDecodeInPlace(std::uint8_t* data, std::size_t n, std::uint8_t p) { NcrDecode(data, data, n, p); }

void NcrEncode(const std::uint8_t* in, std::uint8_t* out, std::size_t n, std::uint8_t p) {
  if (n == 0) return;
  // Each stored byte depends on the stored byte after it, so work backwards.
  out[n - 1] = static_cast<std::uint8_t>(in[n - 1] ^ p);
  for (std::size_t i = n - 1; i-- > 0;) {
    out[i] = static_cast<std::uint8_t>((in[i] ^ out[i + 1]) + p);
  }
}

std::vector<std::uint8_t> NcrEncodeFile(const std::uint8_t* body, std::size_t n, std::uint8_t p) {
  std::uint8_t header[NcrHeader::kSize];
  NcrHeader::Write(header, static_cast<std::uint32_t>(n), p);
  std::vector<std::uint8_t> file(header, header + NcrHeader::kSize);
  file.resize(NcrHeader::kSize + n);
  NcrEncode(body, file.data() + NcrHeader::kSize, n, p);
  return file;
}
