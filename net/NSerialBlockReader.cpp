#include "net/NSerialBlockReader.h"

#include "net/NSerialBuffer.h"
#include "net/NSerializable.h"

std::uint32_t NSerialBlockReader::Limit() const {
  const std::uint32_t end = NSerialReader::Limit();
  if (!inBlock_) return end;
  const std::uint64_t blockEnd = static_cast<std::uint64_t>(fieldsStart_) + blockLength_;
  return blockEnd < end ? static_cast<std::uint32_t>(blockEnd) : end;
}

bool NSerialBlockReader::BeginBlock(NSerialBuffer* buffer, const NSerializable& record) {
  SetBuffer(buffer);
  inBlock_ = false;
  if (buffer == nullptr || !buffer->IsValid()) return false;
  const std::uint32_t start = buffer->Position();
  const std::uint32_t tag = ReadU32();
  const std::uint32_t length = ReadU32();
  if (buffer->Position() != start + 8 || (tag >> 16) != record.Kind()) {
    buffer->SetPosition(start);
    return false;
  }
  tag_ = tag;
  blockLength_ = length;
  fieldsStart_ = buffer->Position();
  inBlock_ = true;
  return true;
}

void NSerialBlockReader::EndBlock() {
  if (inBlock_ && Buffer() != nullptr) {
    const std::uint32_t end = Limit();
    Buffer()->SetPosition(end);
    inBlock_ = false;
  }
  FreeScratch();
}
