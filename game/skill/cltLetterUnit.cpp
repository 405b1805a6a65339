#include "game/skill/cltLetterUnit.h"

#include <cstdio>
#include <cstring>

#include "platform/DebugOutput.h"
#include "platform/LittleEndian.h"

cltLetterUnit::cltLetterUnit(const std::uint8_t* record, std::size_t available) {
  if (record == nullptr || available < 4) return;
  const int size = platform::le::ReadI16(record + 2);
  if (size < 0 || size > kPayloadSize || static_cast<std::size_t>(size) > available) {
    char text[64];
    std::snprintf(text, sizeof(text), "Exceed: size:%d type:%d\n", size,
                  static_cast<int>(platform::le::ReadI16(record)));
    platform::DebugOutput(text);
    return;
  }
  std::memcpy(payload_, record, static_cast<std::size_t>(size));
  payload_[kPayloadSize] = 0;
}

std::int16_t cltLetterUnit::GetKind() const { return platform::le::ReadI16(payload_); }
std::int16_t cltLetterUnit::GetSize() const { return platform::le::ReadI16(payload_ + 2); }

void MakeSkillExpFullLetter::Write(std::uint8_t out[kSize]) const {
  std::memset(out, 0, kSize);
  platform::le::WriteU16(out, static_cast<std::uint16_t>(kKind));
  platform::le::WriteU16(out + 2, static_cast<std::uint16_t>(kSize));
  out[4] = skill;
  out[5] = level;
  platform::le::WriteU64(out + 8, static_cast<std::uint64_t>(experience));
}
