// The handler table of the game-server messages: each number with its
// handler and the shortest payload the handler reads.
#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "support/cltLogWriter.h"

void cltClient::RegisterClientMsgMap() {
  m_MsgTable.Clear();
  struct Binding {
    std::uint16_t number;
    cltMsgDispatchTable<cltClient>::Handler handler;
    std::uint16_t payload;
  };
  static const Binding kBindings[] = {
      // Characters coming into view (402 walks whole 148-byte records).
      {401, &cltClient::DoMsg_GAMEMSG_RESPONSE_CHARLOGIN, 148},
      {402, &cltClient::DoMsg_GAMEMSG_RESPONSE_CHARLOGIN_LIST, 0},
      {399, &cltClient::DoMsg_GAMEMSG_RESPONSE_CHARLOGOUT, 4},
      // Village notice, mail boxes, fixed notices, trade end.
      {378, &cltClient::DoMsg_GAMEMSG_RESPONSE_VILLAGE_EVENTNOTICE, 6},
      {616, &cltClient::DoMsg_GAMEMSG_RESPONSE_POSTOFFICE_CLEARBOX, 5},
      {617, &cltClient::DoMsg_GAMEMSG_RESPONSE_POSTOFFICE_DELLETTER, 13},
      {403, &cltClient::DoMsg_GAMEMSG_RESPONSE_SERVERNOTICE1, 0},
      {404, &cltClient::DoMsg_GAMEMSG_RESPONSE_SERVERNOTICE2, 0},
      {405, &cltClient::DoMsg_GAMEMSG_RESPONSE_SERVERNOTICE3, 0},
      {664, &cltClient::DoMsg_GAMEMSG_RESPONSE_PRIVATETRADE_END, 6},
      {679, &cltClient::DoMsg_GAMEMSG_RESPONSE_PRIVATETRADE_DONE, 20},
      // Return codes.
      {270, &cltClient::DoMsg_GAMEMSG_RESPONSE_NOTIFY, 8},
      // Skill-master repair.
      {230, &cltClient::DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_WAIT, 3},
      {236, &cltClient::DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_OPEN, 66},
      {233, &cltClient::DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_SETITEM, 72},
      {238, &cltClient::DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_CLOSE, 2},
      {240, &cltClient::DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_UPDATEITEM, 48},
      {242, &cltClient::DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_ENABLE, 0},
      {247, &cltClient::DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_RESET, 0},
      // Chat (286 and 287 read their extra text within the payload).
      {274, &cltClient::DoMsg_GAMEMSG_RESPONSE_CHAT, 534},
      {282, &cltClient::DoMsg_GAMEMSG_RESPONSE_CHATFILTER, 8},
      {286, &cltClient::DoMsg_GAMEMSG_RESPONSE_WHISPER_SENT, 578},
      {287, &cltClient::DoMsg_GAMEMSG_RESPONSE_WHISPER, 268},
      {292, &cltClient::DoMsg_GAMEMSG_RESPONSE_ROOM_NOTICE, 5},
      // Announcements.
      {26, &cltClient::DoMsg_GAMEMSG_RESPONSE_MENTOR_LEVEL, 98},
      {316, &cltClient::DoMsg_GAMEMSG_RESPONSE_EXP_SOUND, 52},
      {739, &cltClient::DoMsg_GAMEMSG_RESPONSE_MONEY_GIFT, 52},
      {332, &cltClient::DoMsg_GAMEMSG_RESPONSE_ACCOUNT_CHARS, 272},
      // World state and settings.
      {343, &cltClient::DoMsg_GAMEMSG_RESPONSE_WORLD_SETTINGS, 68},
      {339, &cltClient::DoMsg_GAMEMSG_RESPONSE_SERVER_TIME, 16},
      {342, &cltClient::DoMsg_GAMEMSG_RESPONSE_EVENT_VALUES, 5},
      {267, &cltClient::DoMsg_GAMEMSG_RESPONSE_WAIT_PERSON, 0},
      {337, &cltClient::DoMsg_GAMEMSG_RESPONSE_QUIT, 0},
      {1142, &cltClient::DoMsg_GAMEMSG_RESPONSE_COMPANION_CHECK, 8},
      {1145, &cltClient::DoMsg_GAMEMSG_RESPONSE_COMPANION_CHECK, 8},
      // System information.
      {751, &cltClient::DoMsg_GAMEMSG_RESPONSE_SYSINFO_REQUEST, 4},
      {753, &cltClient::DoMsg_GAMEMSG_RESPONSE_SYSINFO_REPORT, 800},
      {1407, &cltClient::DoMsg_GAMEMSG_RESPONSE_SHADER_REQUEST, 0},
      // Villages.
      {1224, &cltClient::DoMsg_GAMEMSG_RESPONSE_VILLAGE_STRUCTDATA, 9608},
      // Orders and moves.
      {284, &cltClient::DoMsg_GAMEMSG_RESPONSE_ORDER_CHAR, 10},
      {1032, &cltClient::DoMsg_GAMEMSG_RESPONSE_AUTOMOVE, 32},
      {264, &cltClient::DoMsg_GAMEMSG_RESPONSE_WARP_RESERVE, 12},
      // Rewards, diary, bonus time (1425 reads whole entries after its count).
      {756, &cltClient::DoMsg_GAMEMSG_RESPONSE_POINT_REWARD, 12},
      {745, &cltClient::DoMsg_GAMEMSG_RESPONSE_ITEM_GLOBALVALUE, 4},
      {1425, &cltClient::DoMsg_GAMEMSG_RESPONSE_DIARY_LIST, 8},
      {1426, &cltClient::DoMsg_GAMEMSG_RESPONSE_DIARY_COUNT, 4},
      {1428, &cltClient::DoMsg_GAMEMSG_RESPONSE_DIARY_PAGE, 1},
      {319, &cltClient::DoMsg_GAMEMSG_RESPONSE_BONUSTIME_ALL, 868},
      {320, &cltClient::DoMsg_GAMEMSG_RESPONSE_BONUSTIME_ONE, 108},
  };
  for (const Binding& b : kBindings) m_MsgTable.Bind(b.number, b.handler, b.payload);
}

int cltClient::DispatchMsg(const std::uint8_t* message, std::int32_t source) {
  const cltMsgReader reader(message);
  if (reader.HasHeader() && reader.Number() < cltMsgDispatchTableBase::kSlotCount &&
      m_MsgTable.Get(reader.Number()) != nullptr &&
      reader.PayloadSize() < m_MsgTable.MinPayload(reader.Number())) {
    // Shorter than its number's layout: dropped before the handler runs.
    if (pclLog != nullptr) {
      pclLog->Print(handlers::kErrorLog, u"ShortMsg  MsgNum:%d size:%d need:%d",
                    static_cast<int>(reader.Number()), static_cast<int>(reader.PayloadSize()),
                    static_cast<int>(m_MsgTable.MinPayload(reader.Number())));
    }
    return 1;
  }
  return m_MsgTable.Dispatch(*this, message, source);
}
