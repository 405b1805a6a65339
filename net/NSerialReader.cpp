#include "net/NSerialReader.h"

#include <cstring>

#include "net/NSerialBuffer.h"
#include "platform/LittleEndian.h"
#include "platform/Text.h"

std::uint32_t NSerialReader::Limit() const { return buffer_ != nullptr ? buffer_->End() : 0; }

const std::uint8_t* NSerialReader::Take(std::uint32_t n) const {
  if (buffer_ == nullptr || !buffer_->IsValid() || buffer_->Data() == nullptr) return nullptr;
  std::uint64_t limit = Limit();
  if (limit > buffer_->Capacity()) limit = buffer_->Capacity();
  const std::uint64_t position = buffer_->Position();
  if (position + n > limit) return nullptr;
  return buffer_->Data() + position;
}

void NSerialReader::Advance(std::uint32_t n) { buffer_->SetPosition(buffer_->Position() + n); }

void NSerialReader::FreeScratch() {
  std::u16string().swap(wideScratch_);
  std::string().swap(narrowScratch_);
}

bool NSerialReader::PeekCount(std::uint32_t offset, std::uint32_t& value, std::uint32_t& size) const {
  const std::uint8_t* first = Take(offset + 1);
  if (first == nullptr) return false;
  first += offset;
  switch (first[0] & 3) {
    case 0:
      value = first[0] >> 2;
      size = 1;
      return true;
    case 1: {
      const std::uint8_t* p = Take(offset + 2);
      if (p == nullptr) return false;
      p += offset;
      value = static_cast<std::uint32_t>(platform::le::ReadU16(p)) >> 2;
      size = 2;
      return true;
    }
    case 2: {
      const std::uint8_t* p = Take(offset + 4);
      if (p == nullptr) return false;
      p += offset;
      value = platform::le::ReadU32(p) >> 2;
      size = 4;
      return true;
    }
    default: {
      const std::uint8_t* p = Take(offset + 5);
      if (p == nullptr) return false;
      p += offset;
      value = platform::le::ReadU32(p + 1);
      size = 5;
      return true;
    }
  }
}

bool NSerialReader::PeekRun(std::uint32_t unitSize, std::uint32_t& count, std::uint32_t& countSize) const {
  if (!PeekCount(0, count, countSize)) return false;
  const std::uint64_t total = countSize + static_cast<std::uint64_t>(count) * unitSize;
  if (total > 0xFFFFFFFFu) return false;
  return Take(static_cast<std::uint32_t>(total)) != nullptr;
}

std::uint32_t NSerialReader::ReadCount() {
  std::uint32_t value = 0, size = 0;
  if (!PeekCount(0, value, size)) return 0;
  Advance(size);
  return value;
}

std::uint64_t NSerialReader::ReadLittleEndian(std::uint32_t size) {
  const std::uint8_t* p = Take(size);
  if (p == nullptr) return 0;
  std::uint64_t value = 0;
  for (std::uint32_t i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  Advance(size);
  return value;
}

std::uint8_t NSerialReader::ReadU8() { return static_cast<std::uint8_t>(ReadLittleEndian(1)); }
std::uint16_t NSerialReader::ReadU16() { return static_cast<std::uint16_t>(ReadLittleEndian(2)); }
std::uint32_t NSerialReader::ReadU32() { return static_cast<std::uint32_t>(ReadLittleEndian(4)); }
std::uint64_t NSerialReader::ReadU64() { return ReadLittleEndian(8); }

const char16_t* NSerialReader::ReadText() {
  std::uint32_t count = 0, countSize = 0;
  if (!PeekRun(2, count, countSize)) return nullptr;
  const std::uint8_t* units = Take(countSize) + countSize;
  wideScratch_.resize(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    wideScratch_[i] = static_cast<char16_t>(platform::le::ReadU16(units + 2 * i));
  }
  Advance(countSize + count * 2);
  return wideScratch_.c_str();
}

int NSerialReader::ReadTextInto(char16_t* destination, std::int32_t capacity) {
  std::uint32_t count = 0, countSize = 0;
  if (!PeekRun(2, count, countSize)) return 0;
  const std::uint8_t* units = Take(countSize) + countSize;
  if (destination != nullptr && capacity > 0) {
    const std::uint32_t copied =
        count < static_cast<std::uint32_t>(capacity - 1) ? count : static_cast<std::uint32_t>(capacity - 1);
    for (std::uint32_t i = 0; i < copied; ++i) {
      destination[i] = static_cast<char16_t>(platform::le::ReadU16(units + 2 * i));
    }
    destination[copied] = u'\0';
  }
  Advance(countSize + count * 2);
  return 1;
}

const char* NSerialReader::ReadNarrowText() {
  const char16_t* wide = ReadText();
  if (wide == nullptr) return nullptr;
  narrowScratch_ = platform::Utf16ToAnsi(std::u16string_view(wide, wideScratch_.size()));
  return narrowScratch_.c_str();
}

int NSerialReader::ReadNarrowTextInto(char* destination, std::int32_t size) {
  const char* narrow = ReadNarrowText();
  if (narrow == nullptr) return 0;
  if (destination != nullptr && size > 0) {
    std::size_t n = narrowScratch_.size();
    if (n > static_cast<std::size_t>(size - 1)) n = static_cast<std::size_t>(size - 1);
    std::memcpy(destination, narrow, n);
    destination[n] = '\0';
  }
  return 1;
}

std::uint32_t NSerialReader::ReadBytes(void* destination, std::uint32_t size) {
  std::uint32_t count = 0, countSize = 0;
  if (!PeekRun(1, count, countSize)) return 0;
  const std::uint8_t* bytes = Take(countSize) + countSize;
  std::uint32_t copied = 0;
  if (destination != nullptr) {
    copied = count < size ? count : size;
    if (copied != 0) std::memcpy(destination, bytes, copied);
  }
  Advance(countSize + count);
  return copied;
}
