// Fuzz target: the binary item data file of the kind registry. The input is
// read once as the whole file and once as the record of a filled kind
// (SWORDMAN1, 101) and the ones after it, so that short inputs reach the
// entry handling too.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "game/kind/cltKindInfoSet.h"
#include "platform/MessageBox.h"

namespace {

cltKindInfoSet& Registry() {
  static std::unique_ptr<cltKindInfoSet> registry = [] {
    KindDataServices services;
    services.root = "/nonexistent/verimonde-fuzz";
    auto kinds = std::make_unique<cltKindInfoSet>(services);
    platform::ClearMessageBoxLog();
    return kinds;
  }();
  return *registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cltKindInfoSet& kinds = Registry();
  kinds.ApplyCharItemInfo(data, size);

  constexpr std::size_t kRecord = cltKindInfoSet::kItemRecordSize;
  constexpr std::size_t kFirst = 101;
  const std::size_t records = kFirst + (size + kRecord - 1) / kRecord;
  std::vector<std::uint8_t> file(records * kRecord, 0);
  if (size > 0) std::memcpy(file.data() + kFirst * kRecord, data, size);
  kinds.ApplyCharItemInfo(file.data(), file.size());

  // Read the tables back, as the drop queries do.
  cltDropQuad quad;
  const cltKindInfo* kind = kinds.GetKindInfo(kFirst);
  kinds.GetKindDropRate(kind, size > 4 ? data[4] : 0, &quad);
  KindDropRow rows[cltKindInfoSet::kMaxDropRows];
  int count = cltKindInfoSet::kMaxDropRows;
  kinds.ListKindDrops(static_cast<int>(kFirst), rows, &count);
  platform::ClearMessageBoxLog();
  return 0;
}
