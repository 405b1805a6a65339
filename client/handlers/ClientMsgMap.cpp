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
      // The general notice: the kind and six values (kinds with texts and
      // lists read them within the payload).
      {270, &cltClient::DoMsg_GAMEMSG_RESPONSE_NOTIFY, 28},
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
      // An item position's new item.
      {427, &cltClient::DoMsg_GAMEMSG_RESPONSE_ITEMCHANGE, 60},
      // The player's records and the entry into the world.
      {28, &cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_BASICINFO, 9328},
      {29, &cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_SOLINFO, 12564},
      {30, &cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_COMMUNITYINFO, 10296},
      {39, &cltClient::DoMsg_GAMEMSG_RESPONSE_GAUGE_USE, 4},
      {40, &cltClient::DoMsg_GAMEMSG_RESPONSE_GAUGE_SET, 4},
      {6, &cltClient::DoMsg_GAMEMSG_RESPONSE_IGNORED, 0},
      {49, &cltClient::DoMsg_GAMEMSG_RESPONSE_IGNORED, 0},
      {428, &cltClient::DoMsg_GAMEMSG_RESPONSE_IGNORED, 0},
      {54, &cltClient::DoMsg_GAMEMSG_RESPONSE_QUEST_PROGRESSVALUE, 4},
      {9, &cltClient::DoMsg_GAMEMSG_RESPONSE_HERO_WARP, 4},
      {212, &cltClient::DoMsg_GAMEMSG_RESPONSE_EXTRAINVEN_PERIOD, 12},
      {190, &cltClient::DoMsg_GAMEMSG_RESPONSE_EVENTSCENE_FLAG, 9},
      {1060, &cltClient::DoMsg_GAMEMSG_RESPONSE_EVENTSCENE_START, 4},
      {214, &cltClient::DoMsg_GAMEMSG_RESPONSE_NAMECOLOR, 14},
      {226, &cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_OPTIONFLAGS, 8},
      {1308, &cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_FLAGBYTE, 1},
      // Character and person basics (47 hands its whole payload on).
      {11, &cltClient::DoMsg_GAMEMSG_RESPONSE_CHAR_POSITION, 8},
      {36, &cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_NAMEGUILD, 102},
      {22, &cltClient::DoMsg_GAMEMSG_RESPONSE_MONEY, 20},
      {478, &cltClient::DoMsg_GAMEMSG_RESPONSE_BAG_ITEM, 13},
      {14, &cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_LETTER, 54},
      {19, &cltClient::DoMsg_GAMEMSG_RESPONSE_MENTOR_APPLY, 54},
      {5, &cltClient::DoMsg_GAMEMSG_RESPONSE_MENTOR_BLOCK, 480},
      {47, &cltClient::DoMsg_GAMEMSG_RESPONSE_CHAR_INFO, 4},
      {44, &cltClient::DoMsg_GAMEMSG_RESPONSE_CHAR_UNIQUE, 2},
      {17, &cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_VALUE, 12},
      {43, &cltClient::DoMsg_GAMEMSG_RESPONSE_PLAY_TIME, 4},
      // Mercenary records and values.
      {495, &cltClient::DoMsg_GAMEMSG_RESPONSE_SOL_SKILL, 10},
      {498, &cltClient::DoMsg_GAMEMSG_RESPONSE_SOL_ALL, 8 + 12456},
      {499, &cltClient::DoMsg_GAMEMSG_RESPONSE_SOL_ONE, 1392},
      {501, &cltClient::DoMsg_GAMEMSG_RESPONSE_SOL_EXP, 16},
      {505, &cltClient::DoMsg_GAMEMSG_RESPONSE_CRAFT_SKILL, 24},
      {1522, &cltClient::DoMsg_GAMEMSG_RESPONSE_CRAFT_SKILL2, 24},
      {526, &cltClient::DoMsg_GAMEMSG_RESPONSE_SOL_SKILLS, 26},
      {425, &cltClient::DoMsg_GAMEMSG_RESPONSE_SOL_ITEM_STATE, 15},
      {497, &cltClient::DoMsg_GAMEMSG_RESPONSE_DIARY_COUNTER, 10},
      {496, &cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_MONEY, 16},
      {502, &cltClient::DoMsg_GAMEMSG_RESPONSE_CHAR_QUEST_PROGRESSVALUE, 16},
      // Single blocks of the player's record.
      {175, &cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_SOLBLOCKS, 8 + 16608},
      {176, &cltClient::DoMsg_GAMEMSG_RESPONSE_HERO_ITEMS, 960},
      {177, &cltClient::DoMsg_GAMEMSG_RESPONSE_SOL_SKILLS_BLOCK, 22},
      {178, &cltClient::DoMsg_GAMEMSG_RESPONSE_HERO_SKILL, 6},
      {179, &cltClient::DoMsg_GAMEMSG_RESPONSE_QUEST_HEAD, 24},
      {180, &cltClient::DoMsg_GAMEMSG_RESPONSE_QUEST_PROGRESS, 4080},
      {181, &cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_KEYEDITEMS, 640},
      {183, &cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_SMALLINFO, 8},
      {41, &cltClient::DoMsg_GAMEMSG_RESPONSE_SWIM_STATE, 4},
      // The hero's mentor record and list, a person's collections.
      {503, &cltClient::DoMsg_GAMEMSG_RESPONSE_MENTOR_INFO, 182},
      {504, &cltClient::DoMsg_GAMEMSG_RESPONSE_MENTOR_LIST, 560},
      {506, &cltClient::DoMsg_GAMEMSG_RESPONSE_MONSTER_INFO_ALL, 644},
      {508, &cltClient::DoMsg_GAMEMSG_RESPONSE_QUEST_ITEM_BITS, 60},
      {509, &cltClient::DoMsg_GAMEMSG_RESPONSE_QUEST_ITEM_BIT, 9},
      {540, &cltClient::DoMsg_GAMEMSG_RESPONSE_EMOTION_BITS, 112},
      {541, &cltClient::DoMsg_GAMEMSG_RESPONSE_EMOTION_BIT, 13},
      {542, &cltClient::DoMsg_GAMEMSG_RESPONSE_MAP_BITS, 44},
  };
  for (const Binding& b : kBindings) m_MsgTable.Bind(b.number, b.handler, b.payload);
  // Numbers the client accepts without effect.
  static constexpr std::uint16_t kIgnored[] = {38,   51,   196,  265,  305,  307,  308,  311,  454,  471,
                                               536,  549,  557,  631,  653,  658,  660,  737,  741,  920,
                                               956,  1042, 1118, 1220, 1222, 1226, 1247, 1259, 1261, 1267,
                                               1329, 1338, 1396, 1443, 1447, 1450, 1466, 1525};
  for (std::uint16_t number : kIgnored)
    m_MsgTable.Bind(number, &cltClient::DoMsg_GAMEMSG_RESPONSE_IGNORED, 0);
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
