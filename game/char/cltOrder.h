#pragma once
// The 56-byte order record that drives every character; also the payload
// of the order message. Byte 0 the code (0 marks a free queue slot), byte 1
// the order value, bytes 4..23 five parameter words, 24..43 carried bytes,
// 44..51 the target record, 52..55 the issuer's CharUnique.
#include <cstdint>
#include <cstring>

struct cltOrderTargetInfo {
  std::int32_t value = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
};

struct cltOrder {
  static constexpr int kWireSize = 56;

  std::uint8_t code = 0;
  std::uint8_t value = 0;
  std::uint8_t pad[2] = {};
  std::uint8_t params[20] = {};
  std::uint8_t carried[20] = {};
  cltOrderTargetInfo target;
  std::int32_t issuer = 0;

  // Construction: target zeroed, then Clear.
  cltOrder() { Clear(); }
  // WAIT with value 0 and no parameters; the other bytes keep their values.
  void Clear() {
    code = 1;
    value = 0;
    std::memset(params, 0, sizeof(params));
  }
  void Set(int newCode, int newValue, const cltOrderTargetInfo* newTarget) {
    code = static_cast<std::uint8_t>(newCode);
    value = static_cast<std::uint8_t>(newValue);
    std::memset(params, 0, sizeof(params));
    target = newTarget != nullptr ? *newTarget : cltOrderTargetInfo{};
  }
  // Code, value, parameters and target.
  void CopyFrom(const cltOrder& other) {
    code = other.code;
    value = other.value;
    std::memcpy(params, other.params, sizeof(params));
    target = other.target;
  }
  void SetParam16(int offset, std::int16_t v);
  void SetParam32(int offset, std::int32_t v);
  void SetParamFloat(int offset, float v);
  std::int16_t GetParam16(int offset) const;
  std::int32_t GetParam32(int offset) const;
  float GetParamFloat(int offset) const;

  // Offsets count from the start of the record (parameters at 4..23).
  void Write(std::uint8_t out[kWireSize]) const;
  void Read(const std::uint8_t in[kWireSize]);
};
