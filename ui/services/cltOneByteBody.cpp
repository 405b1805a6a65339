#include "ui/services/cltOneByteBody.h"

cltOneByteBody& cltOneByteBody::Set(std::int32_t value) {
  m_Value = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu);
  return *this;
}
