// Cases of the client's own switch about the session, notices, characters
// and the character slots: 25, 32, 34, 254, 256, 266, 268, 352, 396, 408,
// 411, 413, 422, 574, 1422, 1508 and 1509.
#include <cstring>

#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltOrder.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/item/cltItemManager.h"
#include "game/time/cltGameDate.h"
#include "platform/LittleEndian.h"
#include "support/FormatParamText.h"
#include "support/TextTables.h"
#include "support/WideFormat.h"

namespace {
constexpr int kDeathDialogId = 30;
constexpr int kSelectCharDialogId = 34;
constexpr int kToolBarDialogId = 2;
// Broadcast chat: the name and the text share payload bytes 8..263.
constexpr std::size_t kBroadcastTextAt = 8;
constexpr std::size_t kBroadcastTextBytes = 256;
constexpr std::int32_t kBroadcastNameMax = 128;
}  // namespace

void cltClient::DoMsg_GAMEMSG_RESPONSE_DEATH_LOSS(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t kind = 0;
  std::int64_t money = 0;
  std::int64_t exp = 0;
  if (!reader.ReadI16(0, kind) || !reader.ReadI64(8, money) || !reader.ReadI64(16, exp)) return;
  if (kind == 1) {
    if (auto* window = handlers::CreatedWindow(*this, kDeathDialogId)) window->Call("SetLoss", {money, exp});
  } else if (kind == 2) {
    char16_t text[256] = {};
    FormatParamText(text, 256, GetNotifyText(1422), u"$8money", money);
    AddChatLine(GetNotifyText(326), text, 4);
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_CHAR_NAME(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t unique = 0;
  std::u16string name;
  if (!reader.ReadI32(0, unique) || !reader.ReadText(4, 24, name)) return;
  if (pclCM == nullptr || pclPIF == nullptr) return;
  const int id = pclCM->GetIDByUnique(unique);
  if (!pclCM->IsValidID(id)) return;
  if (cltPersonInfo* person = pclPIF->GetPersonInfo(id))
    CopyRecordText(person->basic.person.name, cltPersonNameInfo::kNameLength, name.c_str());
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_CHAR_ORDER(std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t receiver = 0;
  if (!reader.ReadI32(52, receiver) || pclCM == nullptr) return;
  std::uint8_t* record = message + cltMsgReader::kHeaderSize;
  const int id = receiver == m_HeroCharUnique && m_HeroCharUnique != 0 ? cltCharManager::kHeroID
                                                                       : pclCM->GetIDByUnique(receiver);
  const auto kind = static_cast<std::int8_t>(record[0]);
  if (kind == 29 || kind == 32 || kind == 35 || kind == 41) {
    // The parameter names a character by unique: the local id replaces it.
    const int target = pclCM->GetIDByUnique(platform::le::ReadI16(record + 4));
    platform::le::WriteI16(record + 4, static_cast<std::int16_t>(target));
  }
  if (id == 0 || !pclCM->IsValidID(id)) return;
  cltCharCommon* character = pclCM->GetChar(id);
  if (character == nullptr) return;
  std::uint8_t wire[cltOrder::kWireSize] = {};
  std::memcpy(wire, record, 52);
  cltOrder order;
  order.Read(wire);
  character->SetOrder(order);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_INFO_NOTICE(std::int32_t titleKey, std::int32_t textKey) {
  ShowNotifyMsg(handlers::Str(GetMessageBoxText(titleKey)), handlers::Str(GetMessageBoxText(textKey)), 1);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_BROADCAST_CHAT(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t nameLength = 0;
  std::uint8_t screen = 0;
  std::uint8_t plain = 0;
  if (!reader.ReadI32(4, nameLength) || !reader.ReadU8(264, screen) || !reader.ReadU8(265, plain)) return;
  // A name longer than the shared field (or negative) is refused.
  if (nameLength < 0 || nameLength > kBroadcastNameMax) return;
  const std::uint8_t* field = reader.Payload() + kBroadcastTextAt;
  std::u16string name;
  for (std::int32_t i = 0; i < nameLength && i < 23; ++i)
    name.push_back(static_cast<char16_t>(platform::le::ReadU16(field + 2 * i)));
  std::u16string text;
  for (std::size_t at = 2 * static_cast<std::size_t>(nameLength);
       at + 2 <= kBroadcastTextBytes && text.size() < 255; at += 2) {
    const auto c = static_cast<char16_t>(platform::le::ReadU16(field + at));
    if (c == 0) break;
    text.push_back(c);
  }
  auto* chat = handlers::Window(*this, handlers::kChatDialogId);
  if (chat == nullptr) return;
  if (plain == 0) {
    chat->CallText("AddBroadcast", name + u"|" + text);
    chat->Call("BroadcastFlags", {screen, 1});
  } else {
    AddChatLine(name.c_str(), text.c_str(), 6);
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_ADDRESS_TIME_NOTICE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::u16string address;
  std::uint16_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!reader.ReadText(0, 63, address) || !reader.ReadU16(128, year) || !reader.ReadU16(130, month) ||
      !reader.ReadU16(134, day) || !reader.ReadU16(136, hour) || !reader.ReadU16(138, minute) ||
      !reader.ReadU16(140, second))
    return;
  PlaySound(12, 0, 0);
  if (!m_NoticeAddress.empty() && address == m_NoticeAddress) address = handlers::Str(GetMessageBoxText(168));
  char16_t text[512] = {};
  FormatParamText(text, 512, GetMessageBoxText(169), u"ip", address.c_str(), u"$year", static_cast<int>(year),
                  u"$month", static_cast<int>(month), u"$day", static_cast<int>(day), u"$hour",
                  static_cast<int>(hour), u"$min", static_cast<int>(minute), u"$sec",
                  static_cast<int>(second));
  ShowNotifyMsg(handlers::Str(GetMessageBoxText(170)), text, 1);
  m_bServerCloseNotice = 1;
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_HERO_BATTLEFIELD_STATE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::uint8_t bytes[2] = {};
  if (!reader.ReadBytes(0, 2, bytes) || pclCM == nullptr || pclPIF == nullptr) return;
  if (pclCM->GetChar(cltCharManager::kHeroID) == nullptr) return;
  if (cltPersonInfo* person = pclPIF->GetPersonInfo(cltCharManager::kHeroID)) {
    person->twoBytes[0] = bytes[0];
    person->twoBytes[1] = bytes[1];
  }
}

namespace {

void RebuildSelection(cltClient& client) {
  if (auto* window = handlers::Window(client, kSelectCharDialogId)) {
    window->Call("ResetPreview");
    window->Call("Refresh");
  }
}

// The copied fields of a character-slot record (offset, size).
struct SlotField {
  std::size_t at;
  std::size_t size;
};
constexpr SlotField kSlotFields[] = {{0, 2},    {4, 4},    {8, 48},  {56, 6},  {62, 2},
                                     {64, 5},   {72, 16},  {88, 10}, {100, 4}, {104, 2},
                                     {106, 20}, {126, 10}, {136, 4}, {140, 4}, {144, 1}};

}  // namespace

void cltClient::DoMsg_GAMEMSG_RESPONSE_CHAR_SLOT_CLEAR(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::uint8_t slot = 0;
  if (!reader.ReadU8(2, slot)) return;
  const auto index = static_cast<std::int8_t>(slot);
  if (index < 0 || index > 2) return;
  auto& record = m_CharList[static_cast<std::size_t>(index)];
  record.fill(0);
  platform::le::WriteI16(record.data() + 62, -1);
  RebuildSelection(*this);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_CHAR_SLOT(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  const std::uint8_t* record = reader.Span(0, 145);
  if (record == nullptr || record[0] >= kCharListEntries) return;
  auto& entry = m_CharList[record[0]];
  for (const SlotField& f : kSlotFields) std::memcpy(entry.data() + f.at, record + f.at, f.size);
  // The name keeps at most 23 characters.
  platform::le::WriteU16(entry.data() + 8 + 46, 0);
  if (record[0] == 2) RebuildSelection(*this);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_CHAR_SLOT_DELETION(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::uint8_t slot = 0;
  std::int32_t value = 0;
  if (!reader.ReadU8(1, slot) || !reader.ReadI32(4, value)) return;
  const auto index = static_cast<std::int8_t>(slot);
  if (index < 0 || index > 2) return;
  platform::le::WriteI32(m_CharList[static_cast<std::size_t>(index)].data() + 136, value);
  RebuildSelection(*this);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_GAME_DATE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::uint32_t word = 0;
  if (!reader.ReadU32(0, word)) return;
  m_uGameDate = word;
  m_dwGameDateStamp = m_dwFrameTime;
  const cltGameDate date(word);
  char16_t text[256] = {};
  FormatParamText(text, 256, GetInterfaceText(765), u"$year", date.GetYear(), u"$month", date.GetMonth(),
                  u"$day", date.GetDay(), u"$hour", date.GetHour());
  if (auto* window = handlers::Window(*this, kToolBarDialogId)) window->CallText("SetDateText", text);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_ITEM_SOLD(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t unique = 0, count = 0, price = 0;
  if (!reader.ReadI32(0, unique) || !reader.ReadI32(4, count) || !reader.ReadI32(8, price)) return;
  char16_t num[16] = {};
  char16_t money[16] = {};
  WFormat(num, 16, u"%d", count);
  WFormat(money, 16, u"%d",
          static_cast<std::int32_t>(static_cast<std::uint32_t>(count) * static_cast<std::uint32_t>(price)));
  const char16_t* itemName = pclItemManager != nullptr ? pclItemManager->GetItemName(unique, 0) : nullptr;
  char16_t text[256] = {};
  FormatParamText(text, 256, GetMessageBoxText(162), u"item", itemName != nullptr ? itemName : u"", u"num",
                  num, u"money", money);
  AddScreenMessage(text);
  AddScreenMessage(handlers::Str(GetMessageBoxText(163)));
  PlaySound(21, 0, 0);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_CLOSE_NOTICE(std::int32_t textKey, bool closing) {
  PlaySound(12, 0, 0);
  ShowNotifyMsg(handlers::Str(GetMessageBoxText(988)), handlers::Str(GetMessageBoxText(textKey)), 1);
  if (closing) m_bServerCloseNotice = 1;
}
