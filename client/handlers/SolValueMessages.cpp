// Single values of the hero's records: a diary counter with the notice of
// how far it is from its goal (497), the person's money (496) and the lead
// value of a person's quest progress (502).
#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "support/FormatParamText.h"
#include "support/SafeFormat.h"
#include "support/TextTables.h"

namespace {

constexpr int kDiaryCounters = 23;
constexpr std::uint32_t kClientStatusDiaryFlag = 8;
constexpr std::uint32_t kHeroDiaryStateBits = 0x100000 | 0x1000000;

// The rise and fall texts of the counters that report a change.
struct ChangeRow {
  int index;
  int rose;
  int fell;
};
constexpr ChangeRow kChangeRows[] = {{0, 967, 968}, {2, 972, 973}, {3, 1201, 1202}, {5, 1062, 1062}};

// The counters that report the distance to their goal.
struct GoalRow {
  int index;
  int key;
  int lineKind;
  int chatKind;  // -1: no chat line
};
constexpr GoalRow kGoalRows[] = {
    {14, 1137, 2, 1}, {17, 1220, 2, 1}, {18, 1640, 0, 0}, {19, 1537, 2, 1}, {21, 1766, 2, 1}};

}  // namespace

void cltClient::DoMsg_GAMEMSG_RESPONSE_DIARY_COUNTER(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::uint8_t notice = 0;
  std::int32_t index = 0;
  std::int16_t value = 0;
  if (!reader.ReadU8(0, notice) || !reader.ReadI32(4, index) || !reader.ReadI16(8, value)) return;
  if (pclPIF == nullptr || pclPIF->GetPersonInfo(1) == nullptr || index < 0 || index >= kDiaryCounters)
    return;
  const std::int16_t old = m_DiaryCounters[static_cast<std::size_t>(index)];
  m_DiaryCounters[static_cast<std::size_t>(index)] = value;
  ++m_uDiaryRefreshes;
  if (notice != 1) return;
  const std::int32_t goal = GetDiaryGoal(index);
  const std::int32_t now = value;
  char16_t text[256] = {};

  for (const ChangeRow& row : kChangeRows) {
    if (row.index != index) continue;
    if (index == 2 && (m_uClientStatusFlags & kClientStatusDiaryFlag) == 0) return;
    if (index == 5) {
      const cltCharCommon* hero = pclCM != nullptr ? pclCM->GetChar(cltCharManager::kHeroID) : nullptr;
      if (hero == nullptr || (hero->GetStateWord() & kHeroDiaryStateBits) == 0) return;
    }
    if (value == old) return;
    const bool rose = value > old;
    const char16_t* templ = GetNotifyText(rose ? row.rose : row.fell);
    SafeFormat(text, 256, templ != nullptr ? templ : u"",
               {rose ? static_cast<int>(value - old) : static_cast<int>(old - value), static_cast<int>(now)});
    handlers::Line(*this, text, 0);
    return;
  }
  const std::int32_t left = goal - value;
  switch (index) {
    case 9:
      FormatParamText(text, 256, GetNotifyText(1351), u"$num", left);
      handlers::Line(*this, text, 0);
      return;
    case 12:
    case 13:
      if (left > 10 && left % 10 != 0) return;
      FormatParamText(text, 256, GetNotifyText(index == 12 ? 1144 : 1175), u"$num", left);
      handlers::Line(*this, text, 0);
      return;
    case 16:
      FormatParamText(text, 256, GetNotifyText(1153), u"$num", static_cast<int>(value), u"$maxnum", goal);
      handlers::Line(*this, text, 0);
      return;
    default:
      break;
  }
  for (const GoalRow& row : kGoalRows) {
    if (row.index != index) continue;
    FormatParamText(text, 256, GetNotifyText(row.key), u"$min", static_cast<int>(value), u"$max", goal);
    handlers::Line(*this, text, row.lineKind);
    AddChatLine(GetNotifyText(326), text, row.chatKind);
    return;
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_MONEY(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0;
  std::int64_t money = 0;
  if (!reader.ReadI16(0, unique) || !reader.ReadI64(8, money)) return;
  if (cltPersonInfo* person = PersonOfUnique(unique, nullptr)) person->basic.money = money;
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_CHAR_QUEST_PROGRESSVALUE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0;
  std::int64_t value = 0;
  if (!reader.ReadI16(0, unique) || !reader.ReadI64(8, value)) return;
  if (cltPersonInfo* person = PersonOfUnique(unique, nullptr))
    person->quest.value = static_cast<std::int32_t>(value);
}
