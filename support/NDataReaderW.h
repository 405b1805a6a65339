#pragma once
// The key=value reader for UTF-16LE files (with their byte-order mark).
#include "support/NDataReaderBase.h"

class NDataReaderW : public NDataReaderBase<char16_t> {
 public:
  // Accepts UTF-16LE only; any other encoding shows a message naming the
  // file and fails.
  bool Load(const std::uint8_t* data, std::size_t size, const char16_t* name) override;
};
