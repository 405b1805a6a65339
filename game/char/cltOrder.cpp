#include "game/char/cltOrder.h"

#include "platform/LittleEndian.h"

namespace le = platform::le;

void cltOrder::SetParam16(int offset, std::int16_t v) {
  if (offset >= 4 && offset + 2 <= 24) le::WriteI16(params + offset - 4, v);
}

void cltOrder::SetParam32(int offset, std::int32_t v) {
  if (offset >= 4 && offset + 4 <= 24) le::WriteI32(params + offset - 4, v);
}

void cltOrder::SetParamFloat(int offset, float v) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &v, 4);
  SetParam32(offset, static_cast<std::int32_t>(bits));
}

std::int16_t cltOrder::GetParam16(int offset) const {
  return offset >= 4 && offset + 2 <= 24 ? le::ReadI16(params + offset - 4) : 0;
}

std::int32_t cltOrder::GetParam32(int offset) const {
  return offset >= 4 && offset + 4 <= 24 ? le::ReadI32(params + offset - 4) : 0;
}

float cltOrder::GetParamFloat(int offset) const {
  const auto bits = static_cast<std::uint32_t>(GetParam32(offset));
  float v = 0.0f;
  std::memcpy(&v, &bits, 4);
  return v;
}

void cltOrder::Write(std::uint8_t out[kWireSize]) const {
  out[0] = code;
  out[1] = value;
  out[2] = pad[0];
  out[3] = pad[1];
  std::memcpy(out + 4, params, sizeof(params));
  std::memcpy(out + 24, carried, sizeof(carried));
  le::WriteI32(out + 44, target.value);
  le::WriteI16(out + 48, target.x);
  le::WriteI16(out + 50, target.y);
  le::WriteI32(out + 52, issuer);
}

void cltOrder::Read(const std::uint8_t in[kWireSize]) {
  code = in[0];
  value = in[1];
  pad[0] = in[2];
  pad[1] = in[3];
  std::memcpy(params, in + 4, sizeof(params));
  std::memcpy(carried, in + 24, sizeof(carried));
  target.value = le::ReadI32(in + 44);
  target.x = le::ReadI16(in + 48);
  target.y = le::ReadI16(in + 50);
  issuer = le::ReadI32(in + 52);
}
