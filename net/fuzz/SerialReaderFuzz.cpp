// The serialisation kit's readers over arbitrary bytes: every read either
// succeeds within the data (and within the block being read) or fails
// without moving, and a record reads whatever the bytes hold without
// reading or writing outside its memory.
//
// Input: byte 0 is the number k of operations, the next k bytes choose them
// (low nibble: the operation; high nibble: a capacity), the rest is the
// buffer as written (header first).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/NSerialBlockReader.h"
#include "net/NSerialBuffer.h"
#include "net/NSerialTextPairRecord.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::size_t k = data[0];
  if (k > size - 1) k = size - 1;
  const std::uint8_t* ops = data + 1;
  // A copy of exactly the buffer's bytes, so reading past them is caught.
  const std::vector<std::uint8_t> bytes(data + 1 + k, data + size);
  NSerialBuffer buffer;
  buffer.AttachForeign(bytes.empty() ? nullptr : bytes.data(), static_cast<std::uint32_t>(bytes.size()));

  NSerialTextPairRecord record;
  record.Read(buffer);
  Check(!buffer.IsValid() || buffer.Position() <= buffer.End());
  buffer.Rewind();

  NSerialBlockReader reader;
  reader.SetBuffer(&buffer);
  char16_t wide[16];
  char narrow[16];
  std::uint8_t raw[16];
  for (std::size_t i = 0; i < k; ++i) {
    const int operation = ops[i] & 0x0F;
    const int capacity = ops[i] >> 4;
    const std::uint32_t before = buffer.Position();
    switch (operation) {
      case 0:
        reader.ReadCount();
        break;
      case 1:
        reader.ReadU8();
        break;
      case 2:
        reader.ReadU16();
        break;
      case 3:
        reader.ReadU32();
        break;
      case 4:
        reader.ReadU64();
        break;
      case 5:
        reader.ReadTextInto(wide, capacity);
        break;
      case 6:
        reader.ReadText();
        break;
      case 7:
        reader.ReadNarrowTextInto(narrow, capacity);
        break;
      case 8:
        reader.ReadNarrowText();
        break;
      case 9:
        reader.ReadBytes(raw, static_cast<std::uint32_t>(capacity));
        break;
      case 10:
        reader.BeginBlock(&buffer, record);
        break;
      case 11:
        reader.EndBlock();
        break;
      default:
        record.Read(buffer);
        break;
    }
    if (buffer.IsValid()) Check(buffer.Position() <= buffer.End() || buffer.Position() == before);
  }
  return 0;
}
