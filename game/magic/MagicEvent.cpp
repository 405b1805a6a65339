#include "game/magic/MagicEvent.h"

namespace {

std::int32_t Int32At(const std::uint8_t* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 |
                                   static_cast<std::uint32_t>(p[3]) << 24);
}

std::int16_t Int16At(const std::uint8_t* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}

void PutInt32(std::uint8_t* p, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void PutInt16(std::uint8_t* p, std::int16_t value) {
  const auto v = static_cast<std::uint16_t>(value);
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace

MagicEvent MagicEvent::Read(const std::uint8_t* b) {
  MagicEvent e;
  e.magicKind = Int32At(b + 0);
  e.extraKind = Int32At(b + 4);
  e.grade = Int32At(b + 8);
  e.ruleMode = Int32At(b + 12);
  e.recordSize = Int32At(b + 16);
  e.caster = Int32At(b + 20);
  e.target = Int32At(b + 24);
  e.further = Int32At(b + 28);
  e.value = Int32At(b + 32);
  e.param.action = Int32At(b + 36);
  e.param.value1 = Int16At(b + 40);
  e.param.value2 = Int16At(b + 42);
  e.cellX = Int32At(b + 44);
  e.cellY = Int32At(b + 48);
  return e;
}

void MagicEvent::Write(std::uint8_t* b) const {
  PutInt32(b + 0, magicKind);
  PutInt32(b + 4, extraKind);
  PutInt32(b + 8, grade);
  PutInt32(b + 12, ruleMode);
  PutInt32(b + 16, recordSize);
  PutInt32(b + 20, caster);
  PutInt32(b + 24, target);
  PutInt32(b + 28, further);
  PutInt32(b + 32, value);
  PutInt32(b + 36, param.action);
  PutInt16(b + 40, param.value1);
  PutInt16(b + 42, param.value2);
  PutInt32(b + 44, cellX);
  PutInt32(b + 48, cellY);
}
