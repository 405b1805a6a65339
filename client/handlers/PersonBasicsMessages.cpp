// Small messages about characters and persons: a character's cell (11),
// another player's name and guild (36), the player's money (22), a bag
// entry (478), a letter (14), a mentor application (19), the mentor block
// (5), another player's character information (47), a looked-up unique
// (44), a person value (17) and the play time (43).
#include <cstdlib>

#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/item/cltItemManager.h"
#include "game/villages/cltGuildManager.h"
#include "platform/LittleEndian.h"
#include "support/FormatParamText.h"
#include "support/SafeFormat.h"
#include "support/TextTables.h"

namespace {

constexpr int kLetterDialogId = 39;
constexpr int kShortCutDialogId = 317;
constexpr int kMentorApplyDialogId = 231;
constexpr int kMentorDialogId = 230;
constexpr int kCharInfoDialogId = 147;
constexpr int kFishPointDialogId = 418;
constexpr int kExchangeBookDialogId = 130;
constexpr int kConfigDialogId = 17;
constexpr std::size_t kTextChars = 256;

// A text used as a format with one 64-bit amount.
void FormatAmount(char16_t* out, std::size_t capacity, const char16_t* templ, std::int64_t amount) {
  SafeFormat(out, capacity, templ != nullptr ? templ : u"", {amount});
}

}  // namespace

void cltClient::DoMsg_GAMEMSG_RESPONSE_CHAR_POSITION(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0, wireX = 0, wireY = 0;
  std::uint8_t warp = 0;
  if (!reader.ReadI16(0, unique) || !reader.ReadU8(3, warp) || !reader.ReadI16(4, wireX) ||
      !reader.ReadI16(6, wireY))
    return;
  const int x = wireX - unique / 2;
  const int y = wireY - unique / 2;
  int id = 0;
  if (unique == m_HeroCharUnique && m_HeroCharUnique != 0) {
    m_iHeroCellX = x;
    m_iHeroCellY = y;
    id = cltCharManager::kHeroID;
  } else if (pclCM != nullptr) {
    id = pclCM->GetIDByUnique(unique);
  }
  if (id <= 0 || pclCM == nullptr || !pclCM->IsValidID(id)) return;
  cltCharCommon* character = pclCM->GetChar(id);
  if (character == nullptr) return;
  if (warp != 0) {
    character->PlaceAtCell(x, y);
    return;
  }
  const int dx = std::abs(x - character->GetX());
  const int dy = std::abs(y - character->GetY());
  const int distance = dx > dy ? dx : dy;
  if (distance == 0 || id == cltCharManager::kHeroID) return;
  if (distance > 10) {
    character->PlaceAtCell(x, y);
  } else {
    character->OrderMove(x, y);
    character->SetTargetCell(x, y);
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_NAMEGUILD(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0, guild = 0;
  std::int32_t value1 = 0, value2 = 0;
  std::uint8_t display = 0;
  std::u16string name, guildName;
  if (!reader.ReadI16(0, unique) || !reader.ReadText(2, 24, name) || !reader.ReadI16(50, guild) ||
      !reader.ReadI32(52, value1) || !reader.ReadI32(56, value2) || !reader.ReadU8(60, display) ||
      !reader.ReadText(62, 20, guildName))
    return;
  if (pclCM == nullptr || pclPIF == nullptr) return;
  const int id = pclCM->GetIDByUnique(unique);
  if (id <= 0 || unique == m_HeroCharUnique) return;
  cltPersonInfo* person = pclPIF->GetPersonInfo(id);
  if (person == nullptr) return;
  CopyRecordText(person->basic.person.name, cltPersonNameInfo::kNameLength, name.c_str());
  person->basic.legacyGuildIndex = guild;
  if (pclGuildManager != nullptr) {
    if (cltGuildInfo* info = pclGuildManager->GetGuildInfo(guild)) {
      info->name = guildName.substr(0, 19);
      info->values[0] = value1;
      info->values[1] = value2;
    }
  }
  person->leagues[0].value = display;
  if (cltCharCommon* character = pclCM->GetChar(id)) character->RebuildModel();
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_MONEY(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int64_t money = 0, amount = 0;
  std::int32_t reason = 0;
  if (!reader.ReadI64(0, money) || !reader.ReadI64(8, amount) || !reader.ReadI32(16, reason)) return;
  if (pclCM == nullptr || !pclCM->IsValidID(cltCharManager::kHeroID) || pclPIF == nullptr) return;
  if (cltPersonInfo* person = pclPIF->GetPersonInfo(1)) person->basic.money = money;
  char16_t text[kTextChars] = {};
  auto notice = [&](int titleKey, const char16_t* body) {
    FormatAmount(text, kTextChars, body, amount);
    ShowNotifyMsg(handlers::Str(GetMessageBoxText(titleKey)), text, 1);
  };
  switch (reason) {
    case 6:
      notice(44, GetMessageBoxText(268));
      break;
    case 7:
      notice(269, GetMessageBoxText(270));
      break;
    case 8:
      notice(271, GetMessageBoxText(272));
      break;
    case 24:
      FormatAmount(text, 128, GetNotifyText(390), amount);
      AddChatLine(GetNotifyText(326), text, 0);
      PlaySound(46, 0, 0);
      break;
    case 31:
      if (amount == 0) break;
      FormatAmount(text, 128, GetNotifyText(525), amount);
      handlers::Line(*this, text, 3);
      break;
    case 32:
      FormatAmount(text, 128, GetNotifyText(552), amount);
      handlers::Line(*this, text, 3);
      break;
    case 36:
      notice(273, GetNotifyText(525));
      break;
    case 40:
    case 41: {
      auto value = static_cast<std::int32_t>(amount);
      if (reason == 41 && value < 0)
        value = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value));
      FormatParamText(text, kTextChars, GetMessageBoxText(reason == 40 ? 746 : 747), u"$money", value);
      ShowNotifyMsg(handlers::Str(GetMessageBoxText(745)), text, 1);
      break;
    }
    default:
      break;
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_BAG_ITEM(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0;
  std::uint8_t bag = 0, entry = 0, noticeKind = 0;
  std::uint8_t bytes[8] = {};
  if (!reader.ReadI16(0, unique) || !reader.ReadU8(2, bag) || !reader.ReadU8(3, entry) ||
      !reader.ReadBytes(4, 8, bytes) || !reader.ReadU8(12, noticeKind))
    return;
  if (pclCM == nullptr || pclPIF == nullptr || bag > 3 || entry > 14) return;
  const int id = unique == 0 ? cltCharManager::kHeroID : pclCM->GetIDByUnique(unique);
  if (id <= 0 || !pclCM->IsValidID(id)) return;
  cltPersonInfo* person = pclPIF->GetPersonInfo(id);
  if (person == nullptr) return;
  std::copy(bytes, bytes + 8, person->itemPages[bag].entries[entry]);
  if (noticeKind != 2 || pclItemManager == nullptr) return;
  const std::int16_t itemUnique = platform::le::ReadI16(bytes);
  const std::int16_t count = platform::le::ReadI16(bytes + 2);
  const char16_t* itemName = pclItemManager->GetItemName(itemUnique, 0);
  if (itemName == nullptr) return;
  std::u16string speaker = person->sols[0].name;
  if (speaker.size() > 23) speaker.resize(23);
  char16_t text[kTextChars] = {};
  FormatParamText(text, kTextChars, GetNotifyText(375), u"itemname", itemName, u"$itemnum",
                  static_cast<int>(count));
  handlers::Line(*this, text, 0);
  AddChatLine(speaker.c_str(), text, 3);
  PlaySound(211, 0, 0);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_LETTER(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t personId = 0;
  std::int16_t value = 0;
  std::u16string name;
  if (!reader.ReadI32(0, personId) || !reader.ReadI16(4, value) || !reader.ReadText(6, 24, name)) return;
  if (personId <= 0) return;
  if (auto* letters = handlers::CreatedWindow(*this, kLetterDialogId)) {
    letters->Call("AddLetter", {20, 60, personId, value});
    letters->CallText("AddLetterName", name);
    if (auto* menu = handlers::Window(*this, kShortCutDialogId)) menu->Call("SetButtonState", {10, 1});
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_MENTOR_APPLY(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t value = 0;
  std::int16_t level = 0;
  std::u16string name;
  if (!reader.ReadI32(0, value) || !reader.ReadI16(4, level) || !reader.ReadText(6, 24, name)) return;
  if (value <= 0) return;
  if (auto* apply = handlers::CreatedWindow(*this, kMentorApplyDialogId)) {
    apply->SetValue("value", value);
    char16_t text[kTextChars] = {};
    FormatParamText(text, kTextChars, GetMessageBoxText(536), u"mentoname", name.c_str(), u"$lv",
                    static_cast<int>(level));
    apply->CallText("SetApplication", text);
    apply->Show(true);
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_MENTOR_BLOCK(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  if (!reader.ReadBytes(0, m_MentorBlock.size(), m_MentorBlock.data())) return;
  if (auto* mentor = handlers::Window(*this, kMentorDialogId); mentor != nullptr && mentor->IsVisible())
    mentor->Call("Refresh");
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_CHAR_INFO(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  if (auto* info = handlers::CreatedWindow(*this, kCharInfoDialogId))
    info->SetBlock("charInfo",
                   std::vector<std::uint8_t>(reader.Payload(), reader.Payload() + reader.PayloadSize()));
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_CHAR_UNIQUE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0;
  if (!reader.ReadI16(0, unique) || pclCM == nullptr) return;
  static_cast<void>(pclCM->GetIDByUnique(unique));
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_VALUE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t index = 0;
  std::int32_t value = 0, second = 0;
  if (!reader.ReadI16(0, index) || !reader.ReadI32(4, value) || !reader.ReadI32(8, second)) return;
  if (index < 0 || index > 9 || pclPIF == nullptr) return;
  cltPersonInfo* person = pclPIF->GetPersonInfo(1);
  if (person == nullptr) return;
  person->basic.values240[index] = value;
  if (index == 3 && second > 0) {
    if (auto* fish = handlers::Window(*this, kFishPointDialogId)) {
      char16_t text[kTextChars] = {};
      FormatParamText(text, kTextChars, GetNPCText(508), u"$fishpoint", second);
      fish->CallText("SetPoint", text);
    }
  } else if (index == 7) {
    if (auto* book = handlers::Window(*this, kExchangeBookDialogId)) book->Call("Refresh");
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_PLAY_TIME(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t seconds = 0;
  if (!reader.ReadI32(0, seconds)) return;
  m_iPlayTime = seconds;
  auto* config = handlers::Window(*this, kConfigDialogId);
  if (config == nullptr) return;
  char16_t text[kTextChars] = {};
  FormatParamText(text, kTextChars, GetInterfaceText(662), u"$month", seconds / 2678400, u"$day",
                  seconds / 86400 % 31, u"$hour", seconds / 3600 % 24, u"$min", seconds / 60 % 60, u"$sec",
                  seconds % 60);
  config->CallText("SetPlayTime", text);
}
