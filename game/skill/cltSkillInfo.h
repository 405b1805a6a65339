#pragma once
// One skill kind: its number, the magic kind that describes it, its names
// and the key of its description in the Magic text table.
#include <cstdint>

class cltSkillInfo {
 public:
  static constexpr int kNameSize = 64;

  cltSkillInfo(std::int32_t number, const char16_t* code, std::int32_t magicKind, const char16_t* name,
               std::int32_t descKey);

  std::int32_t GetNumber() const { return number_; }
  std::int32_t GetMagicKind() const { return magicKind_; }
  const char16_t* GetName() const { return name_; }
  const char16_t* GetCode() const { return code_; }
  std::int32_t GetDescKey() const { return descKey_; }
  const char16_t* GetDescText() const;

 private:
  std::int32_t number_ = 0;
  std::int32_t magicKind_ = 0;
  char16_t name_[kNameSize] = {};
  char16_t code_[kNameSize] = {};
  std::int32_t descKey_ = 0;
};
