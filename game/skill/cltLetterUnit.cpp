#include "game/skill/cltLetterUnit.h"

#include <cstdio>
#include <cstring>

#include "platform/DebugOutput.h"

namespace {
std::int16_t ReadInt16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}
}  // namespace

cltLetterUnit::cltLetterUnit(const std::uint8_t* record, std::size_t available) {
  if (record == nullptr || available < 4) return;
  const int size = ReadInt16(record + 2);
  if (size < 0 || size > kPayloadSize || static_cast<std::size_t>(size) > available) {
    char text[64];
    std::snprintf(text, sizeof(text), "Exceed: size:%d type:%d\n", size, static_cast<int>(ReadInt16(record)));
    platform::DebugOutput(text);
    return;
  }
  std::memcpy(payload_, record, static_cast<std::size_t>(size));
  payload_[kPayloadSize] = 0;
}

std::int16_t cltLetterUnit::GetKind() const { return ReadInt16(payload_); }
std::int16_t cltLetterUnit::GetSize() const { return ReadInt16(payload_ + 2); }

void MakeSkillExpFullLetter::Write(std::uint8_t out[kSize]) const {
  std::memset(out, 0, kSize);
  out[0] = static_cast<std::uint8_t>(kKind & 0xFF);
  out[1] = static_cast<std::uint8_t>((kKind >> 8) & 0xFF);
  out[2] = static_cast<std::uint8_t>(kSize & 0xFF);
  out[3] = static_cast<std::uint8_t>((kSize >> 8) & 0xFF);
  out[4] = skill;
  out[5] = level;
  const auto value = static_cast<std::uint64_t>(experience);
  for (int i = 0; i < 8; ++i) out[8 + i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
}
