#pragma once
// Payload of the requests whose whole body is one byte (a choice, a page, an
// on/off value). Built on the caller's stack and handed with size 1 to the
// message constructor.
#include <cstdint>

class cltOneByteBody {
 public:
  // Keeps the low 8 bits of `value`; returns the record so that the caller
  // can set it and take its address in one expression.
  cltOneByteBody& Set(std::int32_t value);

  std::uint8_t m_Value = 0;
};
