#include "game/managers/cltPoolBuffer.h"

cltPoolBuffer::cltPoolBuffer(int capacity)
    : data_(new std::uint8_t[static_cast<std::size_t>(capacity > 0 ? capacity : 0)]),
      capacity_(capacity > 0 ? capacity : 0) {}
