// One item position of a mercenary now holds a new item (427): the record
// is updated, the hero gets the individual event, the equipment models are
// rebuilt, and the reason code chooses what the player is told.
#include <cstring>

#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/item/cltItemManager.h"
#include "net/cltMsg.h"
#include "platform/LittleEndian.h"
#include "support/FormatParamText.h"
#include "support/SafeFormat.h"
#include "support/TextTables.h"

namespace {

constexpr int kGetItemDialogId = 7;
constexpr int kNpcSellDialogId = 181;
constexpr int kSolTalkDialogId = 165;
constexpr std::int16_t kLootInBattlefield = 25;
constexpr std::uint32_t kHiddenTypeFlag = 0x100000;
constexpr std::uint16_t kMsgChatOrder = 273;
constexpr std::int16_t kChatKindItem = 7;
constexpr std::size_t kTextChars = 256;

}  // namespace

void cltClient::SendChatOrder(std::int16_t kind, const char16_t* text) {
  const std::u16string order = text != nullptr ? text : u"";
  std::vector<std::uint8_t> payload(8 + 2 * (order.size() + 1), 0);
  platform::le::WriteI16(payload.data(), static_cast<std::int16_t>(2 * order.size() + 10));
  platform::le::WriteI16(payload.data() + 2, kind);
  for (std::size_t i = 0; i < order.size(); ++i) platform::le::WriteU16(payload.data() + 8 + 2 * i, order[i]);
  SendMsg(cltMsg(kMsgChatOrder, static_cast<std::int32_t>(payload.size()), payload.data()));
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_ITEMCHANGE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0, position = 0, reason = 0, changed = 0, loot = 0;
  std::uint8_t slot = 0, container = 0;
  std::int32_t money = 0;
  const std::uint8_t* itemBytes = reader.Span(16, cltItem::kRecordSize);
  if (!reader.ReadI16(0, unique) || !reader.ReadU8(2, slot) || !reader.ReadI16(4, position) ||
      !reader.ReadI16(6, reason) || !reader.ReadI16(8, changed) || itemBytes == nullptr ||
      !reader.ReadI16(48, loot) || !reader.ReadI32(52, money) || !reader.ReadU8(56, container))
    return;
  if (pclItemManager == nullptr || pclCM == nullptr || pclPIF == nullptr) return;
  const int id = unique == 0 ? cltCharManager::kHeroID : pclCM->GetIDByUnique(unique);
  if (slot >= 9) return;
  const bool otherLoot = reason == kLootInBattlefield && id != cltCharManager::kHeroID;
  cltCharCommon* character = id > 0 && pclCM->IsValidID(id) ? pclCM->GetChar(id) : nullptr;
  if (!otherLoot && character == nullptr) return;

  if (cltCharCommon* hero = pclCM->GetChar(cltCharManager::kHeroID)) hero->PushIndiEvent(2, 0, 64);

  cltItem item;
  item.Read(itemBytes);
  cltItem old;
  bool stored = false;
  if (!otherLoot) {
    cltSolInfo* sol = pclPIF->GetSolInfo(id, slot);
    // Positions outside the chosen list are refused.
    const int listSize = container == 0 ? 25 : 5;
    if (sol != nullptr && position >= 0 && position < listSize) {
      cltItem& at = sol->items[container == 0 ? position : 25 + position];
      old = at;
      at = item;
      stored = true;
    }
  }
  if (stored && container == 0 && ((position >= 0 && position <= 9) || position == 14) &&
      (pclItemManager->GetTypeFlags(item.unique) & kHiddenTypeFlag) == 0)
    character->RebuildModel();

  cltItem shown = item;
  shown.count = changed;
  auto getWindow = [&](std::int64_t amount) {
    if (auto* window = handlers::Window(*this, kGetItemDialogId)) {
      window->Call("ShowItem", {shown.unique, shown.count, amount});
    }
  };
  const char16_t* display = pclItemManager->GetItemName(item.unique, item.variant);
  char16_t text[kTextChars] = {};
  const bool durabilityKind = (pclItemManager->GetTypeFlags(item.unique) & 1u) != 0;

  if (reason <= 0) {
    if (reason == -19) return;
    if (reason == -17) {
      if (auto* sell = handlers::Window(*this, kNpcSellDialogId); sell != nullptr && sell->IsVisible())
        sell->CallText("SetNoticeText", handlers::Str(GetNPCText(334)));
    }
    if (changed != 0) getWindow(0);
    return;
  }
  switch (reason) {
    case 1:
    case 5:
    case 7:
    case 14:
      if (changed != 0) getWindow(0);
      break;
    case 2:
    case 10:
      PlaySound(reason == 2 ? 8 : 220, 0, 0);
      if (display != nullptr && changed != 0) {
        if (durabilityKind)
          FormatParamText(text, kTextChars, GetNotifyText(reason == 2 ? 237 : 239), u"itemname", display,
                          u"$durability", 0);
        else
          SafeFormat(text, kTextChars, handlers::Str(GetNotifyText(238)).c_str(), {display});
        SendChatOrder(kChatKindItem, text);
      }
      break;
    case 3:
    case 25:
      if (changed != 0) {
        m_LootBalloons.push_back({reason == 3 ? id : unique, slot, shown.unique, loot});
        if (m_LootBalloons.size() > 32) m_LootBalloons.erase(m_LootBalloons.begin());
        PlaySound(1397, 0, 0);
      }
      break;
    case 4:
      if (display != nullptr) {
        std::u16string speaker = pclPIF->GetPersonInfo(1)->sols[slot].name;
        FormatParamText(text, kTextChars, GetNotifyText(375), u"itemname", display, u"$itemnum",
                        static_cast<int>(changed));
        handlers::Line(*this, text, 0);
        AddChatLine(speaker.c_str(), text, 3);
        PlaySound(211, 0, 0);
      }
      break;
    case 6: {
      const char16_t* oldName = pclItemManager->GetItemName(old.unique, old.variant);
      if (oldName != nullptr) {
        PlaySound(3, 0, 0);
        SafeFormat(text, 259, handlers::Str(GetMessageBoxText(267)).c_str(), {oldName});
        ShowNotifyMsg(handlers::Str(GetMessageBoxText(266)), text, 1);
      }
      break;
    }
    case 8:
      PlaySound(8, 0, 0);
      if (durabilityKind)
        SafeFormat(text, kTextChars, handlers::Str(GetNotifyText(240)).c_str(), {0});
      else
        SafeFormat(text, kTextChars, u"%s", {handlers::Str(GetNotifyText(241)).c_str()});
      AddScreenMessage(text);
      if (display != nullptr && changed != 0) {
        SafeFormat(text, kTextChars, handlers::Str(GetNotifyText(243)).c_str(), {display});
        SendChatOrder(kChatKindItem, text);
      }
      break;
    case 9:
      PlaySound(7, 0, 0);
      if (display != nullptr) {
        SafeFormat(text, kTextChars, handlers::Str(GetNotifyText(243)).c_str(), {display});
        AddScreenMessage(text);
        SafeFormat(text, kTextChars, handlers::Str(GetNotifyText(244)).c_str(), {display});
        SendChatOrder(kChatKindItem, text);
      }
      break;
    case 11:
    case 12:
      if (changed != 0) getWindow(money);
      break;
    case 15:
      if (changed != 0) getWindow(0);
      if (auto* talk = handlers::Window(*this, kSolTalkDialogId)) talk->Call("Restart");
      break;
    case 17:
      if (display != nullptr) {
        FormatParamText(text, kTextChars, GetNotifyText(818), u"itemname", display, u"$itemnum",
                        static_cast<int>(changed));
        AddChatLine(GetNotifyText(326), text, 3);
      }
      if (changed != 0) getWindow(0);
      break;
    case 20:
    case 21:
      if (changed != 0) {
        getWindow(0);
        PlaySound(211, 0, 0);
      }
      break;
    case 22:
    case 23:
      FormatParamText(text, kTextChars, GetNotifyText(reason == 22 ? 1717 : 1719), u"$itemnum",
                      static_cast<int>(changed));
      handlers::Line(*this, text, 0);
      break;
    default:
      break;
  }
}
