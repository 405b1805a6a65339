#include "net/NSerializable.h"

#include "net/NSerialBlockReader.h"
#include "net/NSerialBuffer.h"
#include "net/NSerialWriter.h"

int NSerializable::WriteFields(NSerialWriter&, NSerialBuffer&) { return 0; }

int NSerializable::ReadFields(NSerialReader&, NSerialBuffer&) { return 0; }

int NSerializable::Write(NSerialBuffer& buffer) {
  NSerialWriter writer;
  writer.BeginBlock(&buffer, *this);
  WriteFields(writer, buffer);
  writer.EndBlock();
  return buffer.IsValid() ? 1 : 0;
}

int NSerializable::WriteNested(NSerialWriter& writer, NSerialBuffer& buffer) {
  if (version2_ == 1) return WriteFields(writer, buffer);
  return Write(buffer);
}

int NSerializable::Read(NSerialBuffer& buffer) {
  NSerialBlockReader reader;
  if (!reader.BeginBlock(&buffer, *this)) return 0;
  const int result = ReadFields(reader, buffer);
  reader.EndBlock();
  return result;
}

int NSerializable::ReadNested(NSerialReader& reader, NSerialBuffer& buffer) {
  if ((reader.BlockTag() & 0xFF) == 2) return Read(buffer);
  return ReadFields(reader, buffer);
}

int NSerializable::CopyFrom(NSerializable& other) {
  NSerialBuffer temporary;
  other.Write(temporary);
  temporary.Rewind();
  return Read(temporary);
}
