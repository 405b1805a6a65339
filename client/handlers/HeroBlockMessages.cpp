// Single blocks of the player's person record (or of a character's
// mercenary blocks) replaced with the bytes the server sends: 175, 176,
// 177, 178, 179, 180, 181, 183, and the swim state (41).
#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/quest/cltQuestManager.h"
#include "platform/LittleEndian.h"

namespace {

namespace le = platform::le;

constexpr int kSkillInfoDialogId = 137;
constexpr int kSwimTimerDialogId = 275;
constexpr std::int32_t kSwimSeconds = 20;
constexpr std::size_t kQuestEntriesAt = 80;
constexpr std::size_t kQuestEntrySize = 16;

cltSolSkill SkillAt(const std::uint8_t* p) { return cltSolSkill{le::ReadU16(p), p[2], p[3]}; }

}  // namespace

void cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_SOLBLOCKS(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0;
  const std::uint8_t* blocks = reader.Span(8, cltPersonInfo::kSolSlots * cltSolInfo::kWireSize);
  if (!reader.ReadI16(0, unique) || blocks == nullptr) return;
  cltPersonInfo* person = PersonOfUnique(unique, nullptr);
  if (person == nullptr) return;
  for (int slot = 0; slot < 9; ++slot) {
    const std::int32_t kind =
        le::ReadI32(blocks + cltSolInfo::kWireSize * static_cast<std::size_t>(slot) + 8);
    if (kind != person->sols[slot].kind) BindFreeShortKey(slot);
  }
  for (int slot = 0; slot < cltPersonInfo::kSolSlots; ++slot)
    person->sols[slot].ReadWire(blocks + cltSolInfo::kWireSize * static_cast<std::size_t>(slot));
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_HERO_ITEMS(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  const std::uint8_t* items = reader.Span(0, cltSolInfo::kItemCount * cltItem::kRecordSize);
  cltSolInfo* hero = pclPIF != nullptr ? pclPIF->GetSolInfo(1, 0) : nullptr;
  if (items == nullptr || hero == nullptr) return;
  for (int i = 0; i < cltSolInfo::kItemCount; ++i)
    hero->items[i].Read(items + cltItem::kRecordSize * static_cast<std::size_t>(i));
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SOL_SKILLS_BLOCK(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::uint8_t slot = 0;
  const std::uint8_t* skills = reader.Span(2, 4 * cltSolInfo::kSkillCount);
  if (!reader.ReadU8(0, slot) || skills == nullptr || slot >= cltPersonInfo::kSolSlots || pclPIF == nullptr)
    return;
  cltSolInfo* sol = pclPIF->GetSolInfo(1, slot);
  if (sol == nullptr) return;
  for (int i = 0; i < cltSolInfo::kSkillCount; ++i) sol->skills[i] = SkillAt(skills + 4 * i);
  if (auto* window = handlers::Window(*this, kSkillInfoDialogId)) window->Call("RefreshPage", {2, 0});
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_HERO_SKILL(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t index = 0;
  const std::uint8_t* skill = reader.Span(2, 4);
  if (!reader.ReadI16(0, index) || skill == nullptr || index < 0 || index >= cltSolInfo::kSkillCount) return;
  if (cltSolInfo* hero = pclPIF != nullptr ? pclPIF->GetSolInfo(1, 0) : nullptr)
    hero->skills[index] = SkillAt(skill);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_QUEST_HEAD(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  const std::uint8_t* head = reader.Span(0, 24);
  cltPersonInfo* person = pclPIF != nullptr ? pclPIF->GetPersonInfo(1) : nullptr;
  if (head == nullptr || person == nullptr) return;
  for (int i = 0; i < 3; ++i) person->record24[i] = le::ReadI32(head + 4 * i);
  person->record24Value = le::ReadI64(head + 12);
  person->record24Tail = le::ReadI32(head + 20);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_QUEST_PROGRESS(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  const std::uint8_t* block = reader.Span(0, kQuestEntriesAt + kQuestEntrySize * cltPersonQuestInfo::kQuests);
  cltPersonInfo* person = pclPIF != nullptr ? pclPIF->GetPersonInfo(1) : nullptr;
  if (block == nullptr || person == nullptr) return;
  bool changed = false;
  for (int i = 0; i < cltPersonQuestInfo::kQuests; ++i) {
    const std::uint8_t* q = block + kQuestEntriesAt + kQuestEntrySize * static_cast<std::size_t>(i);
    cltQuestEntry received;
    received.value = le::ReadI32(q);
    received.questUnique = le::ReadI16(q + 4);
    received.state = le::ReadI16(q + 6);
    received.value8 = le::ReadI16(q + 8);
    received.value10 = le::ReadI16(q + 10);
    received.value12 = le::ReadI32(q + 12);
    cltQuestEntry& stored = person->quest.quests[i];
    if (!changed && (stored.value != received.value || stored.questUnique != received.questUnique ||
                     stored.state != received.state || stored.value8 != received.value8 ||
                     stored.value10 != received.value10 || stored.value12 != received.value12))
      changed = true;
    stored = received;
  }
  person->quest.value = le::ReadI32(block);
  std::copy(block + 8, block + 16, person->quest.current);
  if (pclQuestManager == nullptr) return;
  pclQuestManager->SetQuestDataChanged(true);
  if (changed) pclQuestManager->RefreshQuestWindows();
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_KEYEDITEMS(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  const std::uint8_t* block = reader.Span(0, 640);
  cltPersonInfo* person = pclPIF != nullptr ? pclPIF->GetPersonInfo(1) : nullptr;
  if (block == nullptr || person == nullptr) return;
  for (int i = 0; i < 16; ++i) {
    person->pairs[i][0] = le::ReadI32(block + 8 * i);
    person->pairs[i][1] = le::ReadI32(block + 8 * i + 4);
  }
  for (int i = 0; i < 16; ++i)
    person->pairItems[i].Read(block + 128 + cltItem::kRecordSize * static_cast<std::size_t>(i));
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_SMALLINFO(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  const std::uint8_t* block = reader.Span(0, 8);
  cltPersonInfo* person = pclPIF != nullptr ? pclPIF->GetPersonInfo(1) : nullptr;
  if (block == nullptr || person == nullptr) return;
  person->flagByte = block[0];
  person->flagValue = le::ReadI32(block + 4);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SWIM_STATE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t on = 0;
  if (!reader.ReadI32(0, on)) return;
  m_dwSwimStart = on != 0 ? m_dwFrameTime : 0;
  if (auto* timer = handlers::Window(*this, kSwimTimerDialogId))
    timer->Call("SetTimer", {kSwimSeconds, on != 0 ? 1 : 0});
}
