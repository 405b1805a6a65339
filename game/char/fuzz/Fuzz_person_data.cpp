// Fuzz target: the person data message. The bytes are the payload; a payload
// shorter than the record's front part is refused and leaves the record as
// it was, a full one is read field by field, and every text of the record
// ends with a zero inside its capacity.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "game/char/cltPersonInfo.h"

namespace {

template <std::size_t N>
void ExpectEnded(const char16_t (&text)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (text[i] == 0) return;
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static cltPersonInfo* record = new cltPersonInfo();
  record->Reset();
  record->basic.guildRank = 7;
  const bool read = record->ReadPersonData(data, size);
  if (read != (size >= cltPersonInfo::kPersonDataSize)) std::abort();
  if (!read && record->basic.recordKey != 0) std::abort();
  if (record->basic.guildRank != 7) std::abort();
  ExpectEnded(record->basic.firstText);
  ExpectEnded(record->basic.secondText);
  ExpectEnded(record->basic.guildName);
  ExpectEnded(record->basic.person.name);
  return 0;
}
