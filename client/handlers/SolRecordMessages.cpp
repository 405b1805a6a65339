// Mercenary records of a character's person record: whole blocks (498,
// 499), the experience (501), skills (495, 526), the state of one item
// (425) and the hero's two craft-skill tables (505, 1522).
#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/item/cltItemManager.h"
#include "support/FormatParamText.h"
#include "support/SafeFormat.h"
#include "support/TextTables.h"

namespace {

constexpr int kSkillInfoDialogId = 137;
constexpr int kChatHeroNpcDialogId = 176;
constexpr int kBattleUseItemDialogId = 479;
constexpr int kCraftTableEntries = 50;
constexpr int kSecondCraftEntries = 6;

void RefreshSkillPage(cltClient& client, int page) {
  if (auto* window = handlers::Window(client, kSkillInfoDialogId)) window->Call("RefreshPage", {page, 0});
}

}  // namespace

cltPersonInfo* cltClient::PersonOfUnique(std::int32_t unique, int* outId) {
  if (pclCM == nullptr || pclPIF == nullptr) return nullptr;
  const int id = pclCM->GetIDByUnique(unique);
  if (!pclCM->IsValidID(id)) return nullptr;
  if (outId != nullptr) *outId = id;
  return pclPIF->GetPersonInfo(id);
}

void cltClient::BindFreeShortKey(std::int32_t slot) {
  if (FindShortKey(slot) > 0) return;
  for (std::int32_t key = 1; key <= 9; ++key) {
    if (GetShortKey(key) < 0) {
      SetShortKey(key, slot);
      return;
    }
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SOL_SKILL(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0;
  std::uint8_t slot = 0, index = 0, level = 0, flag = 0;
  std::uint16_t skill = 0;
  if (!reader.ReadI16(0, unique) || !reader.ReadU8(3, slot) || !reader.ReadU8(4, index) ||
      !reader.ReadU16(6, skill) || !reader.ReadU8(8, level) || !reader.ReadU8(9, flag))
    return;
  cltPersonInfo* person = PersonOfUnique(unique, nullptr);
  if (person == nullptr || slot >= 9 || index >= cltSolInfo::kSkillCount) return;
  person->sols[slot].skills[index] = cltSolSkill{skill, level, flag};
  RefreshSkillPage(*this, 2);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SOL_ALL(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0;
  const std::uint8_t* blocks = reader.Span(8, 9 * cltSolInfo::kWireSize);
  if (!reader.ReadI16(0, unique) || blocks == nullptr) return;
  cltPersonInfo* person = PersonOfUnique(unique, nullptr);
  if (person == nullptr) return;
  for (int slot = 0; slot < 9; ++slot)
    person->sols[slot].ReadWire(blocks + cltSolInfo::kWireSize * static_cast<std::size_t>(slot));
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SOL_ONE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0;
  std::uint8_t reason = 0, slot = 0;
  const std::uint8_t* block = reader.Span(8, cltSolInfo::kWireSize);
  if (!reader.ReadI16(0, unique) || !reader.ReadU8(2, reason) || !reader.ReadU8(3, slot) || block == nullptr)
    return;
  int id = 0;
  cltPersonInfo* person = PersonOfUnique(unique, &id);
  if (person == nullptr || slot >= 9) return;
  if (reason == 4 || reason == 6 || reason == 32) BindFreeShortKey(slot);
  if (reason == 40) PlaySound(29, 0, 0);
  if (reason == 41) PlaySound(43, 0, 0);
  const std::int32_t oldKind = person->sols[slot].kind;
  person->sols[slot].ReadWire(block);
  if (oldKind != person->sols[slot].kind && id == cltCharManager::kHeroID && m_Hero.battleIndex >= 0) {
    m_ReplacedBattleChars.push_back({id, slot});
    if (m_ReplacedBattleChars.size() > 32) m_ReplacedBattleChars.erase(m_ReplacedBattleChars.begin());
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SOL_EXP(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0;
  std::uint8_t slot = 0;
  std::int64_t exp = 0;
  if (!reader.ReadI16(0, unique) || !reader.ReadU8(3, slot) || !reader.ReadI64(8, exp)) return;
  cltPersonInfo* person = PersonOfUnique(unique, nullptr);
  if (person == nullptr || slot >= 9) return;
  person->sols[slot].SetExp(exp);
}

void cltClient::CraftSkill(const std::uint8_t* message, bool second) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0;
  std::uint8_t reason = 0, index = 0, level = 0;
  std::int64_t exp = 0;
  if (!reader.ReadI16(0, unique) || !reader.ReadU8(2, reason) || !reader.ReadU8(3, index) ||
      !reader.ReadU8(8, level) || !reader.ReadI64(16, exp))
    return;
  // Index 0 names no entry; one beyond its table is refused.
  if (index == 0 || index >= kCraftTableEntries) return;
  if (second && index >= kSecondCraftEntries) return;
  cltPersonInfo* person = PersonOfUnique(unique, nullptr);
  if (person == nullptr) return;
  cltSkillLevelEntry& entry = second ? person->skillLevelsB[index] : person->skillLevelsA[index];
  entry.level = level;
  entry.exp = exp;
  RefreshSkillPage(*this, second ? 1 : 0);
  if (auto* npc = handlers::Window(*this, kChatHeroNpcDialogId)) npc->Call("RefreshCraftLines");
  if (reason == 45) {
    m_CraftLevelChecks.push_back(index);
    if (m_CraftLevelChecks.size() > 32) m_CraftLevelChecks.erase(m_CraftLevelChecks.begin());
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_CRAFT_SKILL(const std::uint8_t* message) {
  CraftSkill(message, false);
}
void cltClient::DoMsg_GAMEMSG_RESPONSE_CRAFT_SKILL2(const std::uint8_t* message) {
  CraftSkill(message, true);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SOL_SKILLS(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::uint8_t slot = 0;
  std::uint8_t skills[20] = {};
  std::int16_t points = 0;
  if (!reader.ReadU8(0, slot) || !reader.ReadBytes(2, 20, skills) || !reader.ReadI16(24, points)) return;
  cltSolInfo* sol = pclPIF != nullptr && slot < 12 ? pclPIF->GetSolInfo(1, slot) : nullptr;
  if (sol == nullptr) return;
  for (int i = 0; i < cltSolInfo::kSkillCount; ++i)
    sol->skills[i] = cltSolSkill{static_cast<std::uint16_t>(skills[4 * i] | (skills[4 * i + 1] << 8)),
                                 skills[4 * i + 2], skills[4 * i + 3]};
  sol->bookAllowance = points;
  if (auto* window = handlers::Window(*this, kBattleUseItemDialogId)) window->Call("RefreshSlot", {slot});
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SOL_ITEM_STATE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0, itemIndex = 0, first = 0, second = 0;
  std::uint8_t slot = 0, change = 0, value = 0, forced = 0, previous = 0;
  if (!reader.ReadI16(0, unique) || !reader.ReadU8(2, slot) || !reader.ReadI16(4, itemIndex) ||
      !reader.ReadU8(6, change) || !reader.ReadI16(8, first) || !reader.ReadI16(10, second) ||
      !reader.ReadU8(12, value) || !reader.ReadU8(13, forced) || !reader.ReadU8(14, previous))
    return;
  if (pclCM == nullptr || pclPIF == nullptr) return;
  const int id = unique == 0 ? cltCharManager::kHeroID : pclCM->GetIDByUnique(unique);
  if (slot >= 9 || id <= 0 || itemIndex < 0 || itemIndex > 24) return;
  cltSolInfo* sol = pclPIF->GetSolInfo(id, slot);
  if (sol == nullptr) return;
  cltItem& item = sol->items[itemIndex];
  const char16_t* itemName =
      pclItemManager != nullptr ? pclItemManager->GetItemName(item.unique, 0) : nullptr;
  if (item.marker == 1 && (value & 0x02) != 0) {
    char16_t text[256] = {};
    SafeFormat(text, 256, GetNotifyText(55) != nullptr ? GetNotifyText(55) : u"",
               {itemName != nullptr ? itemName : u""});
    handlers::Line(*this, text, 0);
  }
  auto raise = [](std::int16_t v) { return v < 0 ? static_cast<std::int16_t>(0) : v; };
  auto enchantNotice = [&](int sound, int lineKind) {
    if (!(forced == 1 || (item.unique > 0 && item.enchant < value))) return;
    PlaySound(sound, 0, 0);
    const int rank1 = (forced == 1 ? previous : item.enchant) - cltItem::kEnchantBias;
    char16_t text[256] = {};
    FormatParamText(text, 256, GetNotifyText(132), u"itemname1", itemName != nullptr ? itemName : u"",
                    u"itemname2", itemName != nullptr ? itemName : u"", u"$rank1", rank1, u"$rank2",
                    static_cast<int>(value) - cltItem::kEnchantBias);
    handlers::Line(*this, text, lineKind);
  };
  switch (change) {
    case 1:
      if (itemIndex >= 15) item.marker = value;
      break;
    case 2:
      item.durability = raise(first);
      item.maxDurability = raise(second);
      break;
    case 3:
      item.marker = value;
      item.durability = raise(first);
      item.maxDurability = raise(second);
      break;
    case 4:
      enchantNotice(10, 2);
      item.enchant = value;
      break;
    case 5:
      item.kitState = value;
      break;
    case 6:
      enchantNotice(8, 0);
      item.enchant = value;
      item.marker = static_cast<std::uint8_t>(first & 0xFF);
      break;
    case 7:
      enchantNotice(10, 0);
      item.enchant = value;
      item.marker = static_cast<std::uint8_t>(first & 0xFF);
      item.durability = raise(second);
      item.maxDurability = raise(second);
      break;
    case 8:
      item.variant = first;
      break;
    default:
      break;
  }
}
