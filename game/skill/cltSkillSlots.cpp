#include "game/skill/cltSkillSlots.h"

#include "game/magic/CMagicAttribute.h"
#include "game/skill/cltSkillManager.h"

void cltSkillSlots::CopyFrom(const cltSkillSlots* source) {
  if (source == nullptr) return;
  for (int i = 0; i < kSlotCount; ++i) slots[i] = source->slots[i];
}

int cltSkillSlots::GetSkillLevel(int skill) const {
  if (skill <= 0) return -1;
  for (const cltSkillSlot& slot : slots) {
    if (slot.skill == skill) return slot.level;
  }
  return -1;
}

int cltSkillSlots::FindSlot(std::int16_t skill) const {
  for (int i = 0; i < kSlotCount; ++i) {
    if (slots[i].skill == skill) return i;
  }
  return -1;
}

int cltSkillSlots::CountPassiveSkills(const cltSkillManager& skills) const {
  int count = 0;
  for (const cltSkillSlot& slot : slots) {
    if (slot.skill > 0 && skills.IsPassiveSkill(slot.skill)) ++count;
  }
  return count;
}

int cltSkillSlots::GetPowerScore(int grade) const {
  int score = 0;
  for (const cltSkillSlot& slot : slots) {
    if (slot.level > 0) score += (grade + 1) * 945 + slot.level * 42;
  }
  return score;
}

void cltSkillSlots::ApplySubSkills(SubSkillHolder& holder, const cltSkillManager& skills,
                                   const CMagicAttribute& magic) const {
  const int type = holder.GetType();
  const int grade = type == 2 ? 5 : holder.GetGrade();
  for (const cltSkillSlot& slot : slots) {
    if (slot.skill == 0) continue;
    const cltSkillInfo* info = skills.GetSkillInfo(slot.skill);
    if (info == nullptr || info->GetMagicKind() <= 0) continue;
    const MagicAttributeRecord* record = magic.GetAttribute(info->GetMagicKind(), grade, type, 0);
    if (record == nullptr) continue;
    const int level = type == 2 ? record->value7 : slot.level;
    if (record->activation != kMagicSub && record->activation != kMagicSub2) continue;
    SubSkillStatus status;
    status.magicKind = info->GetMagicKind();
    status.grade = grade;
    status.skillLevel = level;
    status.value = GetSubSkillValue(*record, level);
    holder.AddSubSkillStatus(status, record->activation);
  }
}

int GetSubSkillValue(const MagicAttributeRecord& record, int level) {
  const std::int64_t base = record.values46to49[2];
  const std::int64_t step = record.values46to49[3];
  const std::int64_t l = level - 1 < 0 ? 0 : level - 1;
  return static_cast<int>(base / 10 + (l * step) / 10);
}
