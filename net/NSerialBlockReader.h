#pragma once
// Reads one record's block: its tag and length first, then its fields; no
// read passes the block's end, and EndBlock skips whatever fields the
// record did not read (a newer writer's, say).
#include <cstdint>

#include "net/NSerialReader.h"

class NSerializable;

class NSerialBlockReader : public NSerialReader {
 public:
  NSerialBlockReader() = default;

  // Enters the block when its kind is the record's; otherwise the position
  // stays where it was. True when entered.
  bool BeginBlock(NSerialBuffer* buffer, const NSerializable& record);
  // Moves to the block's end (at most the end of the data).
  void EndBlock();

  bool InBlock() const { return inBlock_; }
  std::uint32_t BlockTag() const override { return inBlock_ ? tag_ : 0; }
  std::uint32_t BlockLength() const { return blockLength_; }

 protected:
  std::uint32_t Limit() const override;

 private:
  std::uint32_t blockLength_ = 0;
  bool inBlock_ = false;
  std::uint32_t tag_ = 0;
  std::uint32_t fieldsStart_ = 0;
};
