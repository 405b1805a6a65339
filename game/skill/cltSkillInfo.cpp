#include "game/skill/cltSkillInfo.h"

#include "game/common/GameText.h"
#include "support/TextTables.h"

cltSkillInfo::cltSkillInfo(std::int32_t number, const char16_t* code, std::int32_t magicKind,
                           const char16_t* name, std::int32_t descKey)
    : number_(number), magicKind_(magicKind), descKey_(descKey) {
  CopyWideText(name_, name != nullptr ? name : u"NoNameSkill");
  CopyWideText(code_, code != nullptr ? code : u"NOCodeSkill");
}

const char16_t* cltSkillInfo::GetDescText() const { return GetMagicText(descKey_); }
