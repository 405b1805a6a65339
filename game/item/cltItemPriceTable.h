#pragma once
// The last market price the server reported for every registered item,
// and the coin-interest bands of the selected game world. Created by the
// item manager when the catalogue is complete; the server's price messages
// set its entries.
#include <cstdint>
#include <string>

class cltItemManager;

struct cltItemPriceEntry {
  std::int16_t priceUnique = 0;
  std::int16_t sampleCount = 0;
  std::int64_t price = 0;
  float averagePrice = 0.0f;
};

class cltItemPriceTable {
 public:
  static constexpr int kEntryCount = 5500;
  static constexpr int kBandCount = 3;
  static constexpr int kBaseYear = 49;
  static constexpr std::int64_t kMaxBuyingPrice = 2100000000;
  static constexpr const char16_t* kCoinInterestFile = u"LANG/%s/Item/VMCoinInterestInfo.ndt";

  struct Band {
    std::int32_t endYear = 0;  // game years counted from year 49
    float rate = 0.0f;         // interest per game year (0.25 = 25 %)
  };

  explicit cltItemPriceTable(const cltItemManager& manager);

  void RecordTradePrice(int unique, std::int64_t price, int count);
  const cltItemPriceEntry* GetEntry(int unique) const;

  // Loads the bands of the world from the coin-interest table (selected
  // language, then the default one); the flat rule stays when the file or
  // the world's row is missing.
  void LoadCoinInterest(const char16_t* worldName);
  // The same from a table already in memory (the loader's own reading).
  void LoadCoinInterestMemory(const void* data, std::size_t size, const char16_t* worldName);
  bool IsCoinInterestLoaded() const { return loaded_ != 0; }
  const Band& GetBand(int index) const { return bands_[index]; }

  // The interest an amount earns over a number of game years; no interest
  // for 0 or fewer years.
  std::int64_t CoinInterest(int years, std::int64_t amount) const;
  // What an NPC pays for a coin item (10 for every other item and at
  // least 10).
  std::int64_t GetNPCBuyingPrice(int unique, int withInterest) const;

 private:
  template <typename Opener>
  void ReadCoinInterest(Opener open, const char16_t* worldName);

  const cltItemManager& manager_;
  cltItemPriceEntry entries_[kEntryCount];
  Band bands_[kBandCount];
  std::uint8_t loaded_ = 0;
};
