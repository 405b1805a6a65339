#pragma once
// The NPC texts of a kind: up to five talk lines and the number of its
// explanation text in the NPC text table.
#include <cstdint>
#include <string>

class cltKindTalk {
 public:
  static constexpr int kMaxTalks = 5;

  // Appends a copy of a non-empty text while fewer than five are stored.
  bool AddTalk(const char16_t* text);
  int GetCount() const { return count_; }
  const char16_t* GetTalk(int index) const {
    return index >= 0 && index < count_ ? talks_[index].c_str() : nullptr;
  }
  void SetExplain(std::int32_t number) { explain_ = number; }
  std::int32_t GetExplain() const { return explain_; }

 private:
  std::int32_t count_ = 0;
  std::u16string talks_[kMaxTalks];
  std::int32_t explain_ = 0;
};
