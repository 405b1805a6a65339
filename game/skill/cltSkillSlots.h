#pragma once
// The five skill slots of a mercenary (or the hero): skill number and
// level, with the operations that read the skill table and the magic
// tables.
#include <cstdint>

class cltSkillManager;
class CMagicAttribute;
struct MagicAttributeRecord;

struct cltSkillSlot {
  std::int16_t skill = 0;  // 0 or less = empty
  std::uint8_t level = 0;  // 0 = not learned
};

// The five-value status record of a SUB or SUB2 skill.
struct SubSkillStatus {
  std::int32_t magicKind = 0;
  std::int32_t grade = 0;
  std::int32_t skillLevel = 0;
  std::int32_t reserved = 0;
  std::int32_t value = 0;
};

// The mercenary block the sub-skills are applied to.
class SubSkillHolder {
 public:
  virtual ~SubSkillHolder() = default;
  virtual int GetGrade() const = 0;  // 0..4
  virtual int GetType() const = 0;   // type 2 uses grade 5 and the record's own skill level
  // Appends to the SUB list (activation 3) or the SUB2 list (4).
  virtual void AddSubSkillStatus(const SubSkillStatus& status, int activation) = 0;
};

class cltSkillSlots {
 public:
  static constexpr int kSlotCount = 5;

  cltSkillSlot slots[kSlotCount];

  void CopyFrom(const cltSkillSlots* source);
  int GetSkillLevel(int skill) const;
  int FindSlot(std::int16_t skill) const;
  int CountPassiveSkills(const cltSkillManager& skills) const;
  int GetPowerScore(int grade) const;
  void ApplySubSkills(SubSkillHolder& holder, const cltSkillManager& skills,
                      const CMagicAttribute& magic) const;
};

// B / 10 + (L * S) / 10 with B, S the record's values of columns 48 and 49
// and L = level - 1 (at least 0).
int GetSubSkillValue(const MagicAttributeRecord& record, int level);
