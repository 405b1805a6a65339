#include "presentation/login/PasswordDigest.h"

#include <algorithm>
#include <cstring>

#include "platform/LittleEndian.h"
#include "platform/Text.h"

namespace {

constexpr std::uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                            5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                            4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                            6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

std::uint32_t RotateLeft(std::uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }

}  // namespace

void Md5Begin(Md5Context& context) {
  context.countLow = 0;
  context.countHigh = 0;
  context.state[0] = 0x67452301;
  context.state[1] = 0xefcdab89;
  context.state[2] = 0x98badcfe;
  context.state[3] = 0x10325476;
}

void Md5Block(Md5Context& context, const std::uint8_t block[64]) {
  std::uint32_t words[16];
  for (int i = 0; i < 16; ++i) words[i] = platform::le::ReadU32(block + 4 * i);
  std::uint32_t a = context.state[0];
  std::uint32_t b = context.state[1];
  std::uint32_t c = context.state[2];
  std::uint32_t d = context.state[3];
  for (int i = 0; i < 64; ++i) {
    std::uint32_t f = 0;
    int g = 0;
    if (i < 16) {
      f = (b & c) | (~b & d);
      g = i;
    } else if (i < 32) {
      f = (d & b) | (~d & c);
      g = (5 * i + 1) % 16;
    } else if (i < 48) {
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
    }
    const std::uint32_t next = b + RotateLeft(a + f + kSine[i] + words[g], kShift[i]);
    a = d;
    d = c;
    c = b;
    b = next;
  }
  context.state[0] += a;
  context.state[1] += b;
  context.state[2] += c;
  context.state[3] += d;
}

void Md5Append(Md5Context& context, const std::uint8_t* bytes, std::size_t length) {
  if (length == 0) return;
  std::size_t used = context.countLow % 64;
  const std::uint32_t before = context.countLow;
  context.countLow += static_cast<std::uint32_t>(length);
  if (context.countLow < before) ++context.countHigh;
  context.countHigh += static_cast<std::uint32_t>(static_cast<std::uint64_t>(length) >> 32);
  if (used != 0) {
    const std::size_t take = std::min(length, 64 - used);
    std::memcpy(context.buffer + used, bytes, take);
    bytes += take;
    length -= take;
    used += take;
    if (used < 64) return;
    Md5Block(context, context.buffer);
  }
  for (; length >= 64; bytes += 64, length -= 64) Md5Block(context, bytes);
  if (length != 0) std::memcpy(context.buffer, bytes, length);
}

void Md5Finish(Md5Context& context, std::uint8_t digest[16]) {
  std::uint8_t lengthBytes[8];
  platform::le::WriteU32(lengthBytes, context.countLow << 3);
  platform::le::WriteU32(lengthBytes + 4, (context.countHigh << 3) | (context.countLow >> 29));
  static const std::uint8_t kPad[64] = {0x80};
  const std::size_t used = context.countLow % 64;
  Md5Append(context, kPad, used < 56 ? 56 - used : 120 - used);
  Md5Append(context, lengthBytes, 8);
  for (int i = 0; i < 4; ++i) platform::le::WriteU32(digest + 4 * i, context.state[i]);
}

std::u16string MakePasswordDigest(const std::u16string& password, std::size_t length) {
  std::uint8_t converted[40] = {};
  const std::string ansi = platform::Utf16ToAnsi(password);
  std::memcpy(converted, ansi.data(), std::min<std::size_t>(ansi.size(), sizeof converted));
  Md5Context context;
  Md5Begin(context);
  Md5Append(context, converted, std::min<std::size_t>(length, sizeof converted));
  std::uint8_t digest[16];
  Md5Finish(context, digest);
  static const char16_t kHex[] = u"0123456789abcdef";
  std::u16string text;
  for (std::uint8_t byte : digest) {
    text.push_back(kHex[byte >> 4]);
    text.push_back(kHex[byte & 15]);
  }
  return text;
}
