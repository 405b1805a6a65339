#include "game/item/cltItem.h"

namespace {

void Put16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v & 0xFF);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}
std::uint16_t Get16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Get32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

void cltItem::Clear() {
  *this = cltItem{};
  for (std::uint8_t& b : raw4) b = 0;
  enchant = kEnchantBias;
  marker = 0;
}

void cltItem::Reset() {
  expiryStart = 0;
  expiryPeriod = 0;
  Clear();
}

void cltItem::SetCount(int value) {
  if (value < 0) value = 0;
  if (value > kMaxCount) value = kMaxCount;
  count = static_cast<std::uint16_t>(value);
}

void cltItem::SetEnchantLevel(int level) {
  int stored = level + kEnchantBias;
  if (stored < 0) stored = 0;
  if (stored > 255) stored = 255;
  enchant = static_cast<std::uint8_t>(stored);
}

void cltItem::Write(std::uint8_t out[kRecordSize]) const {
  Put16(out + 0, static_cast<std::uint16_t>(unique));
  Put16(out + 2, count);
  for (int i = 0; i < 4; ++i) out[4 + i] = raw4[i];
  Put16(out + 8, static_cast<std::uint16_t>(variant));
  Put16(out + 10, static_cast<std::uint16_t>(value2));
  Put32(out + 12, static_cast<std::uint32_t>(expiryStart));
  Put32(out + 16, static_cast<std::uint32_t>(expiryPeriod));
  out[20] = grade;
  out[21] = enchant;
  Put16(out + 22, static_cast<std::uint16_t>(value3));
  Put16(out + 24, static_cast<std::uint16_t>(value4));
  out[26] = marker;
  for (int i = 0; i < 5; ++i) out[27 + i] = raw27[i];
}

void cltItem::Read(const std::uint8_t in[kRecordSize]) {
  unique = static_cast<std::int16_t>(Get16(in + 0));
  count = Get16(in + 2);
  for (int i = 0; i < 4; ++i) raw4[i] = in[4 + i];
  variant = static_cast<std::int16_t>(Get16(in + 8));
  value2 = static_cast<std::int16_t>(Get16(in + 10));
  expiryStart = static_cast<std::int32_t>(Get32(in + 12));
  expiryPeriod = static_cast<std::int32_t>(Get32(in + 16));
  grade = in[20];
  enchant = in[21];
  value3 = static_cast<std::int16_t>(Get16(in + 22));
  value4 = static_cast<std::int16_t>(Get16(in + 24));
  marker = in[26];
  for (int i = 0; i < 5; ++i) raw27[i] = in[27 + i];
}

cltItem* CopyItem32(cltItem* destination, const cltItem* source) {
  if (source == nullptr) return nullptr;
  if (destination != nullptr) *destination = *source;
  return destination;
}
