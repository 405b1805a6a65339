// Announcements shown in the notice window (26, 739, 332) and the
// experience sound (316).
#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "presentation/cltClientConfig.h"
#include "support/FormatParamText.h"
#include "support/TextTables.h"
#include "support/WideFormat.h"

namespace {
constexpr std::size_t kNameChars = 24;
constexpr std::size_t kTextChars = 512;
}  // namespace

void cltClient::DoMsg_GAMEMSG_RESPONSE_MENTOR_LEVEL(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::u16string user, mentor;
  std::int16_t level = 0;
  if (!reader.ReadText(0, kNameChars, user) || !reader.ReadText(48, kNameChars, mentor) ||
      !reader.ReadI16(96, level))
    return;
  const char16_t* templ = GetMessageBoxText(182);
  if (templ == nullptr) return;
  char16_t levelText[16] = {};
  WFormat(levelText, 16, u"%d", static_cast<int>(level));
  char16_t text[kTextChars] = {};
  FormatParamText(text, kTextChars, templ, u"user", user.c_str(), u"level", levelText, u"mentor",
                  mentor.c_str());
  ShowNotifyMsg(handlers::Str(GetMessageBoxText(183)), text, 1);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_EXP_SOUND(const std::uint8_t*) {
  if (m_bPersonInfo && (!pclConfig || !pclConfig->m_bCongratulationOff)) PlaySound(212, 0, 0);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_MONEY_GIFT(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::u16string user;
  std::int32_t money = 0;
  if (!reader.ReadText(0, kNameChars, user) || !reader.ReadI32(48, money)) return;
  const char16_t* templ = GetMessageBoxText(189);
  if (templ == nullptr) return;
  char16_t text[kTextChars] = {};
  FormatParamText(text, kTextChars, templ, u"user", user.c_str(), u"$money", money);
  ShowNotifyMsg(handlers::Str(GetMessageBoxText(188)), text, 1);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_ACCOUNT_CHARS(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::u16string account, c1, c2, c3;
  if (!reader.ReadText(0, 64, account) || !reader.ReadText(128, kNameChars, c1) ||
      !reader.ReadText(176, kNameChars, c2) || !reader.ReadText(224, kNameChars, c3))
    return;
  const char16_t* templ = GetMessageBoxText(193);
  if (templ == nullptr) return;
  char16_t text[kTextChars] = {};
  FormatParamText(text, kTextChars, templ, u"account", account.c_str(), u"char1", c1.c_str(), u"char2",
                  c2.c_str(), u"char3", c3.c_str());
  ShowNotifyMsg(handlers::Str(GetMessageBoxText(192)), text, 1);
}
