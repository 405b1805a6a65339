#pragma once
// The table of skill kinds 1..349, each bound to one magic kind of the
// magic tables, and the static tables of the craft and life skills with the
// grade rules of a craft-skill level.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "game/skill/cltLetterUnit.h"
#include "game/skill/cltSkillInfo.h"

class CMagicAttribute;

class cltSkillManager {
 public:
  static constexpr int kSkillSlots = 350;

  // What the table needs from the rest of the client.
  struct Services {
    // The magic tables; registration writes the skill back-references.
    CMagicAttribute* magic = nullptr;
    int runMode = 2;
    // The hero's craft-skill record of a kind 0..49; false without a hero.
    std::function<bool(int kind, std::uint8_t* level, std::int64_t* experience)> getHeroMakeSkill;
    // The experience of a level in a level table (type 100: craft skills).
    std::function<std::int64_t(int type, int level)> getLevelExp;
    std::function<void(const cltLetterUnit&)> postLetter;
  };

  cltSkillManager();  // with DefaultServices()
  explicit cltSkillManager(const Services& services);
  ~cltSkillManager();
  cltSkillManager(const cltSkillManager&) = delete;
  cltSkillManager& operator=(const cltSkillManager&) = delete;

  static Services& DefaultServices();

  int RegisterSkill(int number, const char16_t* code, int magicKind, const char16_t* name, int descKey);
  void RegisterSkills();

  const cltSkillInfo* GetSkillInfo(int number) const;
  int FindSkillByCode(const char16_t* code) const;
  int GetMagicKindByCode(const char16_t* code) const;
  int FindSkillByName(const char16_t* name) const;
  int FindSkillByMagicKind(int magicKind) const;
  bool GetSkillName(int number, char16_t* out) const;  // out: 64 characters
  int GetSkillMaxLevel(int number, int grade) const;
  bool IsPassiveSkill(int number) const;

  // Craft and life skills (static tables; only the low byte of a kind or
  // position counts).
  static bool IsMakeSkill(std::uint8_t kind);
  static const char16_t* GetMakeSkillText(std::uint8_t kind);
  static const char16_t* GetMakeSkillTextAt(std::uint8_t position);
  static std::uint8_t GetMakeSkillKindAt(std::uint8_t position);
  static std::uint8_t FindMakeSkillByCode(const char16_t* code);
  static int GetMakeSkillDescKey(std::uint8_t kind);
  static const char16_t* GetLifeSkillText(std::uint8_t kind);
  static int GetLifeSkillDescKey(std::uint8_t kind);
  static std::int16_t GetMakeSkillGrade(std::uint8_t level);
  static const char16_t* GetMakeSkillGradeText(std::uint8_t level, std::int16_t grade);
  static std::int16_t GetRequiredCharLevel(std::uint8_t level);

  // Posts the "experience full" letter when the hero's craft skill of the
  // kind has the experience of its next level.
  void CheckMakeSkillExpFull(std::uint8_t kind) const;

 private:
  Services services_;
  std::array<std::unique_ptr<cltSkillInfo>, kSkillSlots> skills_;
};
