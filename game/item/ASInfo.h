#pragma once
// One kind of atlas-stone information: how many stones an action needs and
// how often it may be used, by level range, by dungeon or by key.
#include <cstdint>

class NDataReaderW;

class ASInfo {
 public:
  enum Type : int {
    kItemAnalysis = 0,
    kPersonIndun = 1,
    kQuestReward = 2,
    kLeagueReward = 3,
    kMonsterInstruct = 4,
    kObsReward = 5,
    kFishReward = 6,
    kTravelingSolTalk = 7,
    kFavorite = 8,
    kTypeCount = 9,
  };
  enum Kind : int { kDungeonTable = 0, kRangeTable = 1, kFavoriteList = 2 };
  static constexpr std::uint8_t kNone = 255;  // no entry answers

  explicit ASInfo(int type) : type_(type) {}
  virtual ~ASInfo() = default;
  ASInfo(const ASInfo&) = delete;
  ASInfo& operator=(const ASInfo&) = delete;

  // Clears the object and sets its kind.
  virtual void Init(int kind) { kind_ = kind; }
  virtual void Load(NDataReaderW& reader) = 0;
  // A query of four values that no kind answers.
  virtual bool Check(int, int, int, int) const { return false; }
  // True only for the favourite list.
  virtual bool IsFavorite(int) const { return kind_ == kFavoriteList; }
  virtual std::uint8_t GetItemCount(int value) const = 0;
  virtual std::uint8_t GetLimit(int value) const = 0;

  int GetType() const { return type_; }
  int GetKind() const { return kind_; }
  // The section of the file that holds the type ("ItemAnalysis"...).
  static const char16_t* SectionName(int type);

 private:
  int type_;
  int kind_ = kRangeTable;
};
