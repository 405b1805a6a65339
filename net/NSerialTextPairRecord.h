#pragma once
// The record of two texts of 32 UTF-16 units and two 32-bit values, written
// and read in the order text, value, value, text.
#include <cstdint>

#include "net/NSerializable.h"

class NSerialTextPairRecord : public NSerializable {
 public:
  static constexpr std::uint16_t kKind = 25458;
  static constexpr std::int32_t kTextUnits = 32;

  NSerialTextPairRecord() : NSerializable(kKind, 1, 1) {}

  int WriteFields(NSerialWriter& writer, NSerialBuffer& buffer) override;
  int ReadFields(NSerialReader& reader, NSerialBuffer& buffer) override;

  // Copies at most 31 units and a terminator.
  void SetFirstText(const char16_t* text);
  void SetSecondText(const char16_t* text);
  const char16_t* FirstText() const { return firstText_; }
  const char16_t* SecondText() const { return secondText_; }

  std::int32_t firstValue = 0;
  std::int32_t secondValue = 0;

 private:
  char16_t firstText_[kTextUnits] = {};
  char16_t secondText_[kTextUnits] = {};
};
