#pragma once
// A letter for the letter dialog: up to 200 bytes of a letter record (each
// record begins with its kind and size as two little-endian 16-bit values)
// and a terminating zero byte.
#include <cstddef>
#include <cstdint>

class cltLetterUnit {
 public:
  static constexpr int kPayloadSize = 200;

  cltLetterUnit() = default;
  // Copies the record when its size field is 0..200 and the record holds
  // that many bytes; otherwise the unit stays empty and the refusal is
  // reported to the debugger output.
  cltLetterUnit(const std::uint8_t* record, std::size_t available);

  const std::uint8_t* GetPayload() const { return payload_; }
  std::int16_t GetKind() const;
  std::int16_t GetSize() const;

 private:
  std::uint8_t payload_[kPayloadSize + 1] = {};
};

// The letter of kind 4: a craft skill has gathered the experience of its
// next level.
struct MakeSkillExpFullLetter {
  static constexpr std::int16_t kKind = 4;
  static constexpr std::int16_t kSize = 16;

  std::uint8_t skill = 0;
  std::uint8_t level = 0;
  std::int64_t experience = 0;

  // The 16-byte little-endian record.
  void Write(std::uint8_t out[kSize]) const;
};
