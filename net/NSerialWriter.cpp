#include "net/NSerialWriter.h"

#include <cstring>

#include "net/NSerialBuffer.h"
#include "net/NSerializable.h"
#include "platform/LittleEndian.h"

bool NSerialWriter::WriteBytes(const void* bytes, std::uint32_t n) {
  if (buffer_ == nullptr || !buffer_->IsValid() || buffer_->IsForeign()) return false;
  if (!buffer_->Reserve(n)) return false;
  if (n != 0) std::memcpy(buffer_->WritableData() + buffer_->Position(), bytes, n);
  buffer_->SetPosition(buffer_->Position() + n);
  buffer_->AddPayload(n);
  return true;
}

void NSerialWriter::WriteCount(std::uint32_t n) {
  std::uint8_t bytes[5];
  std::uint32_t size;
  if (n < 64) {
    bytes[0] = static_cast<std::uint8_t>(n << 2);
    size = 1;
  } else if (n <= 0x3FFF) {
    const std::uint32_t v = (n << 2) | 1;
    platform::le::WriteU16(bytes, static_cast<std::uint16_t>(v));
    size = 2;
  } else if (n <= 0x3FFFFFFF) {
    const std::uint32_t v = (n << 2) | 2;
    platform::le::WriteU32(bytes, v);
    size = 4;
  } else {
    bytes[0] = 3;
    platform::le::WriteU32(bytes + 1, n);
    size = 5;
  }
  WriteBytes(bytes, size);
}

void NSerialWriter::WriteU32(std::uint32_t value) {
  std::uint8_t bytes[4];
  platform::le::WriteU32(bytes, value);
  WriteBytes(bytes, 4);
}

void NSerialWriter::WriteText(const char16_t* text) {
  std::uint32_t units = 0;
  if (text != nullptr) {
    while (text[units] != 0) ++units;
  }
  WriteCount(units);
  for (std::uint32_t i = 0; i < units; ++i) {
    std::uint8_t bytes[2];
    platform::le::WriteU16(bytes, static_cast<std::uint16_t>(text[i]));
    WriteBytes(bytes, 2);
  }
}

void NSerialWriter::BeginBlock(NSerialBuffer* buffer, const NSerializable& record) {
  buffer_ = buffer;
  if (buffer_ == nullptr || !buffer_->IsValid()) return;
  lengthField_ = buffer_->Position() + 4;
  blockLength_ = 0;
  WriteU32(record.Tag());
  WriteU32(0);
}

void NSerialWriter::EndBlock() {
  if (buffer_ == nullptr || !buffer_->IsValid() || buffer_->IsForeign()) return;
  if (buffer_->Position() < lengthField_ + 4) return;
  blockLength_ = buffer_->Position() - lengthField_ - 4;
  std::uint8_t* field = buffer_->WritableData() + lengthField_;
  for (int i = 0; i < 4; ++i) field[i] = static_cast<std::uint8_t>(blockLength_ >> (8 * i));
}
