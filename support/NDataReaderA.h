#pragma once
// The key=value reader for 8-bit files (system code page, no byte-order mark).
#include "support/NDataReaderBase.h"

class NDataReaderA : public NDataReaderBase<char> {
 public:
  // Accepts files without a byte-order mark only; any other encoding shows
  // a message naming the file and fails.
  bool Load(const std::uint8_t* data, std::size_t size, const char* name) override;
};
