#include "net/NSerialBuffer.h"

#include <cstdlib>
#include <cstring>

namespace {
// Growth stops well below the 32-bit limit of the positions.
constexpr std::uint64_t kLargest = 0x40000000;
}  // namespace

NSerialBuffer::NSerialBuffer() { Reserve(1024); }

NSerialBuffer::~NSerialBuffer() { Reset(); }

void NSerialBuffer::Reset() {
  if (data_ != nullptr && !foreign_) std::free(data_);
  data_ = nullptr;
  foreign_ = false;
  payload_ = capacity_ = position_ = 0;
  valid_ = false;
}

int NSerialBuffer::Reserve(std::uint32_t n) {
  if (foreign_ || !valid_) Reset();
  if (data_ == nullptr) {
    const std::uint64_t size = ((static_cast<std::uint64_t>(n) + 12) / kBlockSize + 1) * kBlockSize;
    if (size > kLargest) return 0;
    data_ = static_cast<std::uint8_t*>(std::malloc(size));
    if (data_ == nullptr) return 0;
    capacity_ = static_cast<std::uint32_t>(size);
    payload_ = 0;
    valid_ = true;
    const std::uint32_t magic = kMagic;
    for (int i = 0; i < 4; ++i) data_[i] = static_cast<std::uint8_t>(magic >> (8 * i));
    std::memset(data_ + 4, 0, 4);
    position_ = kHeaderSize;
    return 1;
  }
  const std::uint64_t wanted = static_cast<std::uint64_t>(position_) + n;
  if (wanted + 4 <= capacity_) return 1;
  const std::uint64_t size = ((wanted + 4) / kBlockSize + 1) * kBlockSize;
  auto* grown = size <= kLargest ? static_cast<std::uint8_t*>(std::malloc(size)) : nullptr;
  if (grown == nullptr) {
    Reset();
    return 0;
  }
  std::memcpy(grown, data_, position_);
  std::free(data_);
  data_ = grown;
  capacity_ = static_cast<std::uint32_t>(size);
  return 1;
}

void NSerialBuffer::AttachForeign(const std::uint8_t* data, std::uint32_t size) {
  Reset();
  if (data == nullptr || size < kHeaderSize) return;
  // Never written through: every writer refuses a foreign buffer.
  data_ = const_cast<std::uint8_t*>(data);
  foreign_ = true;
  capacity_ = size;
  payload_ = size - kHeaderSize;
  position_ = kHeaderSize;
  valid_ = true;
}
