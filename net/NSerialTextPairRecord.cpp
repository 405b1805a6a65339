#include "net/NSerialTextPairRecord.h"

#include "net/NSerialReader.h"
#include "net/NSerialWriter.h"

namespace {
void CopyText(char16_t* destination, const char16_t* text) {
  std::int32_t i = 0;
  for (; text != nullptr && text[i] != 0 && i < NSerialTextPairRecord::kTextUnits - 1; ++i) {
    destination[i] = text[i];
  }
  destination[i] = u'\0';
}
}  // namespace

void NSerialTextPairRecord::SetFirstText(const char16_t* text) { CopyText(firstText_, text); }

void NSerialTextPairRecord::SetSecondText(const char16_t* text) { CopyText(secondText_, text); }

int NSerialTextPairRecord::WriteFields(NSerialWriter& writer, NSerialBuffer&) {
  writer.WriteText(firstText_);
  writer.WriteU32(static_cast<std::uint32_t>(firstValue));
  writer.WriteU32(static_cast<std::uint32_t>(secondValue));
  writer.WriteText(secondText_);
  return 1;
}

int NSerialTextPairRecord::ReadFields(NSerialReader& reader, NSerialBuffer&) {
  const int first = reader.ReadTextInto(firstText_, kTextUnits);
  firstValue = static_cast<std::int32_t>(reader.ReadU32());
  secondValue = static_cast<std::int32_t>(reader.ReadU32());
  const int second = reader.ReadTextInto(secondText_, kTextUnits);
  return first && second ? 1 : 0;
}
