// Semantic adapter tables in their binary form under arbitrary bytes: a
// table that loads is saved and loaded again and must come back equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/main/init/NiInit.h"
#include "engine/main/shader/NiSemanticAdapterTable.h"
#include "engine/system/NiMemoryStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = NiInit(nullptr);
  if (!started || size > 1u << 20) return 0;
  const auto length = static_cast<std::uint32_t>(size);
  NiMemoryStream in(data, length);
  NiSemanticAdapterTable table;
  if (!table.LoadBinary(in, length)) {
    if (table.GetCapacity() != 0 || table.GetFilledCount() != 0) std::abort();
    return 0;
  }
  NiMemoryStream out;
  if (!table.SaveBinary(out)) std::abort();
  const std::uint32_t saved = out.GetPosition();
  std::vector<std::uint8_t> bytes(saved);
  out.Seek(-static_cast<std::int32_t>(saved));
  if (out.Read(bytes.data(), saved) != saved) std::abort();
  NiMemoryStream again(bytes.data(), saved);
  NiSemanticAdapterTable copy;
  if (!copy.LoadBinary(again, saved) || copy.GetCapacity() != table.GetCapacity()) std::abort();
  for (std::uint32_t i = 0; i < table.GetCapacity(); ++i) {
    if (!(copy.GetEntry(i) == table.GetEntry(i))) std::abort();
  }
  return 0;
}
