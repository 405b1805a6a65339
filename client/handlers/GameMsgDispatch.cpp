// The game-server message dispatcher: the arrival stamp, the handler table,
// then the client's own switch (the greeting and the numbers the table
// leaves empty), each case with the shortest payload it reads.
#include <algorithm>
#include <array>

#include "client/ProcessGlobals.h"
#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "net/ITZSendScrambler.h"
#include "net/ITZSession.h"
#include "net/cltMsg.h"
#include "support/SafeFormat.h"
#include "support/ShowMessage.h"
#include "support/TextTables.h"
#include "support/cltLogWriter.h"

namespace {

constexpr std::uint16_t kMsgLoginCheck = 410;

struct SwitchCase {
  std::uint16_t number;
  std::uint16_t payload;
};

// Every number of the switch with the shortest payload its case reads.
constexpr SwitchCase kSwitchCases[] = {
    {406, 8},  {25, 24},  {32, 52},   {34, 56},   {254, 0},  {256, 0},  {266, 266}, {268, 142},
    {352, 2},  {396, 3},  {408, 145}, {411, 145}, {413, 8},  {422, 4},  {574, 12},  {1422, 0},
    {1508, 0}, {1509, 0}, {348, 452}, {349, 4},   {351, 9},  {353, 20}, {359, 4},   {361, 2476},
    {369, 2},  {372, 12}, {374, 12},  {377, 13},  {381, 12}, {383, 12}, {604, 4},   {376, 0},
    {435, 0},  {606, 0},  {623, 0},   {697, 0},   {699, 0},  {701, 0},  {703, 0},   {738, 0},
};

// The switch's payload sizes by number (0xFFFF: not a case of the switch).
const std::array<std::uint16_t, cltMsgDispatchTableBase::kSlotCount>& SwitchPayloads() {
  static const auto table = [] {
    std::array<std::uint16_t, cltMsgDispatchTableBase::kSlotCount> t{};
    t.fill(0xFFFF);
    for (const SwitchCase& c : kSwitchCases) t[c.number] = c.payload;
    return t;
  }();
  return table;
}

}  // namespace

std::size_t cltClient::GetSwitchPayloadSize(std::uint16_t number) {
  if (number >= cltMsgDispatchTableBase::kSlotCount) return 0;
  const std::uint16_t size = SwitchPayloads()[number];
  return size == 0xFFFF ? 0 : size;
}

int cltClient::DoMsg(const std::uint8_t* message, std::int32_t source) {
  m_LastGameMsgTime = m_dwFrameTime;
  if (DispatchMsg(message, source) != 0) return 1;
  const cltMsgReader reader(message);
  if (!reader.HasHeader()) return 0;
  const std::uint16_t number = reader.Number();
  if (number >= cltMsgDispatchTableBase::kSlotCount) return 1;
  const std::uint16_t need = SwitchPayloads()[number];
  if (need == 0xFFFF) return 0;
  if (reader.PayloadSize() < need) {
    // Shorter than its case's layout: dropped before anything is read.
    if (pclLog != nullptr) {
      pclLog->Print(handlers::kErrorLog, u"ShortMsg  MsgNum:%d size:%d need:%d", static_cast<int>(number),
                    static_cast<int>(reader.PayloadSize()), static_cast<int>(need));
    }
    return 1;
  }
  // The message bytes a case may rewrite in place (34): a private copy.
  switch (number) {
    case 406:
      DoMsg_GAMEMSG_RESPONSE_GAME_HELLO(message);
      break;
    case 25:
      DoMsg_GAMEMSG_RESPONSE_DEATH_LOSS(message);
      break;
    case 32:
      DoMsg_GAMEMSG_RESPONSE_CHAR_NAME(message);
      break;
    case 34: {
      std::array<std::uint8_t, 61> copy{};
      std::copy(message, message + copy.size(), copy.begin());
      DoMsg_GAMEMSG_RESPONSE_CHAR_ORDER(copy.data());
      break;
    }
    case 254:
      DoMsg_GAMEMSG_RESPONSE_INFO_NOTICE(164, 165);
      break;
    case 256:
      DoMsg_GAMEMSG_RESPONSE_INFO_NOTICE(166, 167);
      break;
    case 266:
      DoMsg_GAMEMSG_RESPONSE_BROADCAST_CHAT(message);
      break;
    case 268:
      DoMsg_GAMEMSG_RESPONSE_ADDRESS_TIME_NOTICE(message);
      break;
    case 352:
      DoMsg_GAMEMSG_RESPONSE_HERO_BATTLEFIELD_STATE(message);
      break;
    case 396:
      DoMsg_GAMEMSG_RESPONSE_CHAR_SLOT_CLEAR(message);
      break;
    case 408:
    case 411:
      DoMsg_GAMEMSG_RESPONSE_CHAR_SLOT(message);
      break;
    case 413:
      DoMsg_GAMEMSG_RESPONSE_CHAR_SLOT_DELETION(message);
      break;
    case 422:
      DoMsg_GAMEMSG_RESPONSE_GAME_DATE(message);
      break;
    case 574:
      DoMsg_GAMEMSG_RESPONSE_ITEM_SOLD(message);
      break;
    case 1422:
      DoMsg_GAMEMSG_RESPONSE_CLOSE_NOTICE(987, true);
      break;
    case 1508:
      DoMsg_GAMEMSG_RESPONSE_CLOSE_NOTICE(1008, true);
      break;
    case 1509:
      DoMsg_GAMEMSG_RESPONSE_CLOSE_NOTICE(1009, false);
      break;
    case 348:
      DoMsg_GAMEMSG_RESPONSE_VILLAGE_STRUCTURE_INFO(message);
      break;
    case 349:
      DoMsg_GAMEMSG_RESPONSE_VILLAGE_GATE_SELECT(message);
      break;
    case 351:
      DoMsg_GAMEMSG_RESPONSE_COLOSSEUM_STRUCTURES(message);
      break;
    case 353:
      DoMsg_GAMEMSG_RESPONSE_STRUCTURE_RETURN(message);
      break;
    case 359:
      DoMsg_GAMEMSG_RESPONSE_VILLAGE_NOTICE(message);
      break;
    case 361:
      DoMsg_GAMEMSG_RESPONSE_CITYHALL_LIST(message);
      break;
    case 369:
      DoMsg_GAMEMSG_RESPONSE_CITYHALL_VALUE(message);
      break;
    case 372:
      DoMsg_GAMEMSG_RESPONSE_VILLAGE_OBJECT_PUT(message);
      break;
    case 374:
      DoMsg_GAMEMSG_RESPONSE_VILLAGE_OBJECT_REMOVE(message);
      break;
    case 377:
      DoMsg_GAMEMSG_RESPONSE_VILLAGE_POINT_CHANGE(message);
      break;
    case 381:
      DoMsg_GAMEMSG_RESPONSE_STRUCTURE_CHANGE(message, false);
      break;
    case 383:
      DoMsg_GAMEMSG_RESPONSE_STRUCTURE_CHANGE(message, true);
      break;
    case 604:
      DoMsg_GAMEMSG_RESPONSE_STRINFO(message);
      break;
    default:
      // 376, 435, 606, 623, 697, 699, 701, 703 and 738: taken, nothing done.
      break;
  }
  return 1;
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_GAME_HELLO(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t unique = 0;
  std::uint8_t first = 0;
  std::uint8_t second = 0;
  std::int16_t version = 0;
  if (!reader.ReadI32(0, unique) || !reader.ReadU8(4, first) || !reader.ReadU8(5, second) ||
      !reader.ReadI16(6, version))
    return;
  m_HeroCharUnique = unique;
  m_bServerCloseNotice = 0;
  if (m_pGameSession != nullptr) m_pGameSession->Scrambler()->SetSeeds(first, second);
  m_bGameSessionReady = 1;
  if (version > m_GameVersion) {
    // The server runs newer data: the version box, then the client ends.
    const char16_t* title = GetMessageBoxText(157);
    const char16_t* templ = GetMessageBoxText(158);
    char16_t text[256] = {};
    SafeFormat(text, 256, templ != nullptr ? templ : u"",
               {static_cast<int>(m_GameVersion), static_cast<int>(version)});
    ShowMessage(title != nullptr ? title : u"", u"%s", text);
    g_dwQuitRequestTime = 1;
    return;
  }
  SendMsg(
      cltMsg(kMsgLoginCheck, static_cast<std::uint16_t>(m_LoginCheckInfo.size()), m_LoginCheckInfo.data()));
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_IGNORED(const std::uint8_t*) {}
