#pragma once
// The MD5 message digest (RFC 1321) and the password digest of the login
// request: the password in the system code page, hashed, written as 32
// lower-case hexadecimal digits.
#include <cstddef>
#include <cstdint>
#include <string>

struct Md5Context {
  std::uint32_t countLow = 0;
  std::uint32_t countHigh = 0;
  std::uint32_t state[4] = {0, 0, 0, 0};
  std::uint8_t buffer[64] = {};
};

void Md5Begin(Md5Context& context);
void Md5Append(Md5Context& context, const std::uint8_t* bytes, std::size_t length);
void Md5Finish(Md5Context& context, std::uint8_t digest[16]);
void Md5Block(Md5Context& context, const std::uint8_t block[64]);

// The password converted to the system code page into a zero-filled
// 40-byte buffer (cut at 40 bytes with its terminator), the MD5 digest of
// the buffer's first `length` bytes (at most 40), as 32 lower-case
// hexadecimal digits.
std::u16string MakePasswordDigest(const std::u16string& password, std::size_t length);
