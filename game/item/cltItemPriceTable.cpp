#include "game/item/cltItemPriceTable.h"

#include <algorithm>
#include <cmath>

#include "game/common/GameText.h"
#include "game/item/ItemCodeTables.h"
#include "game/item/cltItemManager.h"
#include "game/time/cltGameDate.h"
#include "support/NDataTable.h"

namespace {

// The flat rate when no bands are loaded: 0.01 as a single-precision value,
// which lies just below 0.01.
constexpr float kFlatRate = 0.01f;

std::int64_t CutToWhole(double value) {
  if (!(value == value)) return 0;  // NaN
  if (value >= 9.2e18) return INT64_MAX;
  if (value <= -9.2e18) return INT64_MIN;
  return static_cast<std::int64_t>(std::trunc(value));
}

}  // namespace

cltItemPriceTable::cltItemPriceTable(const cltItemManager& manager) : manager_(manager) {
  for (int i = 1; i < kEntryCount; ++i) {
    const cltItemInfo* info = manager_.GetItemInfoByIndex(i);
    if (info != nullptr) entries_[i].priceUnique = info->defaultItem.unique;
  }
}

void cltItemPriceTable::RecordTradePrice(int unique, std::int64_t price, int count) {
  const int index = manager_.GetItemIndex(unique, 0);
  if (index <= 0 || index >= kEntryCount) return;
  cltItemPriceEntry& entry = entries_[index];
  entry.sampleCount = static_cast<std::int16_t>(std::clamp(count, -32768, 32767));
  entry.price = price;
  entry.averagePrice = static_cast<float>(price);
}

const cltItemPriceEntry* cltItemPriceTable::GetEntry(int unique) const {
  const int index = manager_.GetItemIndex(unique, 0);
  return index > 0 && index < kEntryCount ? &entries_[index] : nullptr;
}

template <typename Opener>
void cltItemPriceTable::ReadCoinInterest(Opener open, const char16_t* worldName) {
  for (Band& band : bands_) band = Band{};
  loaded_ = 0;
  NDataTable table;
  if (!open(table)) return;
  char16_t world[256] = {};
  std::int32_t cells[6] = {};
  const NDataColumn columns[] = {
      {NDataColumn::kWString, world, sizeof(world)}, {NDataColumn::kInt32, &cells[0], 4},
      {NDataColumn::kInt32, &cells[1], 4},           {NDataColumn::kInt32, &cells[2], 4},
      {NDataColumn::kInt32, &cells[3], 4},           {NDataColumn::kInt32, &cells[4], 4},
      {NDataColumn::kInt32, &cells[5], 4},           {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  table.SkipToData(1);
  while (!table.IsEnd()) {
    if (!table.ReadRow()) break;
    if (worldName == nullptr || !WideEquals(world, worldName)) continue;
    for (int b = 0; b < kBandCount; ++b) {
      const std::int64_t end = static_cast<std::int64_t>(cells[2 * b]) - kBaseYear;
      bands_[b].endYear = static_cast<std::int32_t>(std::max<std::int64_t>(end, INT32_MIN));
      bands_[b].rate = static_cast<float>(cells[2 * b + 1]) / 100.0f;
    }
    loaded_ = 1;
    return;
  }
}

void cltItemPriceTable::LoadCoinInterest(const char16_t* worldName) {
  const ItemDataServices& services = manager_.GetServices();
  ReadCoinInterest(
      [&](NDataTable& table) {
        return table.Open(manager_.DataPath(kCoinInterestFile, services.language.c_str())) ||
               table.Open(manager_.DataPath(kCoinInterestFile, services.defaultLanguage.c_str()));
      },
      worldName);
}

void cltItemPriceTable::LoadCoinInterestMemory(const void* data, std::size_t size,
                                               const char16_t* worldName) {
  ReadCoinInterest([&](NDataTable& table) { return table.OpenMemory(data, size); }, worldName);
}

std::int64_t cltItemPriceTable::CoinInterest(int years, std::int64_t amount) const {
  if (years <= 0) return 0;
  if (loaded_ == 0) {
    return CutToWhole(static_cast<double>(amount) * years * static_cast<double>(kFlatRate));
  }
  std::int64_t sum = 0;
  std::int64_t done = 0;  // the previous band's end
  float lastRate = 0.0f;
  for (const Band& band : bands_) {
    const std::int64_t reach = std::min<std::int64_t>(years, band.endYear);
    const std::int64_t taken = std::max<std::int64_t>(reach - done, 0);
    sum = CutToWhole(static_cast<double>(sum) + static_cast<double>(amount) * static_cast<double>(taken) *
                                                    static_cast<double>(band.rate));
    if (band.rate > 0.0f) lastRate = band.rate;
    done = std::max(done, reach);
  }
  if (done >= years) return sum;
  return CutToWhole(static_cast<double>(sum) + static_cast<double>(amount) *
                                                   static_cast<double>(years - done) *
                                                   static_cast<double>(lastRate));
}

std::int64_t cltItemPriceTable::GetNPCBuyingPrice(int unique, int withInterest) const {
  const cltItemInfo* info = manager_.GetItemInfo(unique, 0);
  if (info == nullptr || info->typeIndex != cltItemManager::kEtc || withInterest != 1 ||
      info->useCode != kUseNpcBuying) {
    return 10;
  }
  std::int64_t price = info->etcValue;
  if (info->useSubCode == kUseSubNpcBuyingInterest) {
    const cltGameDate* clock = manager_.GetServices().clock;
    const int years = clock != nullptr ? clock->GetYear() - kBaseYear : 0;
    price += CoinInterest(years, info->etcValue);
    price = std::min(price, kMaxBuyingPrice);
  }
  return price > 9 ? price : 10;
}
