// The notify kinds 31000 to 49999 of the general notice (270): guild and
// private crafting, house crafting, rewards, repairs, item lists and a few
// system notices, each followed by the range's closing steps (an optional
// line, then sound 4) unless the kind ends.
#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/housing/cltHousingManagerClient.h"
#include "game/item/cltItemInfo.h"
#include "game/item/cltItemManager.h"
#include "game/kind/cltKindInfoSet.h"
#include "game/map/cltMapManager.h"
#include "game/villages/cltGuildManager.h"
#include "support/FormatParamText.h"
#include "support/SafeFormat.h"
#include "support/TextTables.h"

namespace {

constexpr std::size_t kTextChars = 512;
constexpr int kGuildCraftDialogId = 118;
constexpr int kPrivateCraftDialogId = 256;
constexpr int kProductKitDialogId = 249;
constexpr int kGeneralNotifyDialogId = 120;
constexpr std::size_t kListChars = 256;

// The progress of a guild's craft: the work of its whole craft and the work
// done; false when the craft item has no usable record, or (noWork) when
// its record gives no work or no pieces per craft action.
struct CraftProgress {
  std::int32_t total = 0;
  std::int32_t current = 0;
};
bool GuildCraftProgress(const cltItemManager* items, const cltGuildInfo& guild, std::int32_t remaining,
                        bool& noWork, CraftProgress& out) {
  noWork = false;
  if (items == nullptr || items->GetItemIndex(guild.craftItem.unique, 0) <= 0) return false;
  const cltItemInfo* info = items->GetItemInfo(guild.craftItem.unique, 0);
  if (info == nullptr) return false;
  const auto work = static_cast<std::int32_t>(info->craft.craftWork);
  if (work <= 0) {
    noWork = true;
    return false;
  }
  // An item that makes no pieces per craft action shows nothing.
  const std::int32_t perAction = info->craftUnit;
  if (perAction <= 0) {
    noWork = true;
    return false;
  }
  std::int64_t total = static_cast<std::int64_t>(work) * (guild.craftItem.count / perAction);
  if (guild.craftTotal > 0) total = guild.craftTotal;
  out.total = static_cast<std::int32_t>(total);
  out.current = out.total - remaining;
  return true;
}

const char16_t* ItemName(const cltItemManager* items, int unique) {
  const char16_t* name = items != nullptr ? items->GetItemName(unique, 0) : nullptr;
  return name != nullptr ? name : u"";
}

}  // namespace

void cltClient::NotifyDetail(const cltMsgReader& reader, std::int32_t kind, const std::int32_t* v,
                             char16_t* buffer) {
  const char16_t* tailLine = nullptr;
  cltPersonInfo* hero = pclPIF != nullptr ? pclPIF->GetPersonInfo(1) : nullptr;
  cltGuildInfo* heroGuild = hero != nullptr && pclGuildManager != nullptr
                                ? pclGuildManager->GetGuildInfo(hero->GetGuildIndex())
                                : nullptr;
  auto checkChat = [this](const std::u16string& item, std::int32_t count, const CraftProgress& p,
                          const std::u16string& guild, const char16_t* text) {
    if (auto* chat = handlers::Window(*this, handlers::kChatDialogId)) {
      chat->Call("AddCraftProgress", {count, p.current, p.total});
      chat->CallText("AddCraftProgressText", item + u"|" + guild + u"|" + text);
    }
  };

  switch (kind) {
    case 31001: {
      std::u16string name;
      reader.ReadText(16, 24, name);
      FormatParamText(buffer, kTextChars, GetMessageBoxText(115), u"$level", v[1], u"father", name.c_str(),
                      u"$RewardPoint", v[2], u"$money", v[0]);
      handlers::Line(*this, buffer, 0);
      break;
    }
    case 31002:
      FormatParamText(buffer, kTextChars, GetNotifyText(23), u"$level", 20, u"$money", v[0]);
      handlers::Line(*this, buffer, 0);
      break;
    case 31003: {
      std::u16string name;
      reader.ReadText(16, 24, name);
      FormatParamText(buffer, kTextChars, GetNotifyText(231), u"$level", v[1], u"name", name.c_str(),
                      u"$money", v[0], u"$point", v[2]);
      handlers::Line(*this, buffer, 0);
      break;
    }
    case 31004:
    case 31005:
    case 31006:
      if (auto* craft = handlers::Window(*this, kGuildCraftDialogId);
          craft != nullptr && craft->IsVisible()) {
        if (pclGuildManager != nullptr) pclGuildManager->SetRefreshFlag(true);
        craft->Call("OnAction");
      }
      if (kind == 31006) {
        FormatParamText(buffer, kTextChars, GetGlobalText(37), u"$worknum", v[0]);
        ShowNotifyMsg(handlers::Str(GetMessageBoxText(104)), buffer, 1);
      }
      break;
    case 31007: {
      if (heroGuild == nullptr) return;
      heroGuild->craftItem.unique = static_cast<std::int16_t>(v[0]);
      heroGuild->craftItem.SetCount(v[1]);
      heroGuild->craftTotal = v[2];
      heroGuild->craftRemaining = v[2];
      const char16_t* name = ItemName(pclItemManager, v[0]);
      FormatParamText(buffer, kTextChars, GetGlobalText(245), u"itemname", name, u"$itemnum", v[1],
                      u"$worknum", v[2]);
      checkChat(name, v[1], CraftProgress{v[2], 0}, heroGuild->name, buffer);
      break;
    }
    case 31008: {
      if ((v[2] & 0xFF) <= 6) PlaySound(26, 0, 0);
      if (heroGuild == nullptr) return;
      if (auto* chat = handlers::Window(*this, handlers::kChatDialogId)) chat->Call("HideCheckChat");
      break;
    }
    case 31009:
      if (auto* chat = handlers::Window(*this, handlers::kChatDialogId)) chat->Call("HideCheckChat");
      ShowNotifyMsg(handlers::Str(GetMessageBoxText(104)), handlers::Str(GetGlobalText(42)), 1);
      break;
    case 31010: {
      if (pclItemManager == nullptr || pclItemManager->GetItemIndex(v[0], 0) <= 0) return;
      const char16_t* name = ItemName(pclItemManager, v[0]);
      if ((pclItemManager->GetTypeFlags(v[0]) & 1u) != 0) {
        FormatParamText(buffer, kTextChars, GetGlobalText(43), u"itemname", name, u"$itemnum", v[1]);
      } else {
        const cltItemInfo* info = pclItemManager->GetItemInfo(v[0], 0);
        FormatParamText(buffer, kTextChars, GetGlobalText(44), u"itemname", name, u"$itemnum", v[1],
                        u"itemname", name, u"$itemcraftnum", info != nullptr ? info->craftUnit : 0);
      }
      ShowNotifyMsg(handlers::Str(GetMessageBoxText(104)), buffer, 1);
      break;
    }
    case 31011:
      ShowNotifyMsg(handlers::Str(GetMessageBoxText(104)), handlers::Str(GetGlobalText(45)), 1);
      break;
    case 31012: {
      cltGuildInfo* guild = pclGuildManager != nullptr ? pclGuildManager->GetGuildInfo(v[0]) : nullptr;
      if (hero == nullptr || guild == nullptr) return;
      bool noWork = false;
      CraftProgress progress;
      if (!GuildCraftProgress(pclItemManager, *guild, v[1], noWork, progress)) {
        if (noWork) break;
        return;
      }
      const char16_t* name = ItemName(pclItemManager, guild->craftItem.unique);
      FormatParamText(buffer, kTextChars, GetGlobalText(40), u"itemname", name, u"$itemnum",
                      static_cast<int>(guild->craftItem.count), u"$curcraft", progress.current,
                      u"$totalcraft", progress.total);
      checkChat(name, guild->craftItem.count, progress, guild->name, buffer);
      break;
    }
    case 31013: {
      if (heroGuild == nullptr) return;
      bool noWork = false;
      CraftProgress progress;
      if (!GuildCraftProgress(pclItemManager, *heroGuild, v[0], noWork, progress)) return;
      std::u16string user;
      reader.ReadText(12, 24, user);
      FormatParamText(buffer, kTextChars, GetGlobalText(247), u"username", user.c_str(), u"$curcraft",
                      progress.current, u"$totalcraft", progress.total);
      checkChat(ItemName(pclItemManager, heroGuild->craftItem.unique), heroGuild->craftItem.count, progress,
                heroGuild->name, buffer);
      return;
    }
    case 31014: {
      if (heroGuild == nullptr) return;
      std::u16string instructor, learner;
      reader.ReadText(8, 24, instructor);
      reader.ReadText(56, 12, learner);
      const char16_t* monster = pclKindInfoSet != nullptr ? pclKindInfoSet->GetKindName(v[0]) : nullptr;
      FormatParamText(buffer, kTextChars, GetNotifyText(46), u"instructor", instructor.c_str(), u"learner",
                      learner.c_str(), u"monster", monster != nullptr ? monster : u"");
      AddChatLine(heroGuild->name.c_str(), buffer, 6);
      break;
    }
    case 31025: {
      if (hero == nullptr || pclItemManager == nullptr || pclItemManager->GetItemIndex(v[3], 0) <= 0) return;
      hero->craft.remaining = v[0];
      if (auto* craft = handlers::Window(*this, kPrivateCraftDialogId)) craft->Call("Refresh");
      FormatParamText(buffer, kTextChars, GetGlobalText(209), u"$amount", v[1], u"itemname",
                      ItemName(pclItemManager, v[3]), u"$itemnum", v[4], u"$curcraft", v[2] - v[0],
                      u"$totalcraft", v[2]);
      if (v[5] > 0) AddChatLine(m_HeroName.c_str(), buffer, 5);
      return;
    }
    case 31026:
      ShowNotifyMsg(handlers::Str(GetMessageBoxText(104)), handlers::Str(GetGlobalText(210)), 1);
      break;
    case 31027:
      if (pclItemManager == nullptr || pclItemManager->GetItemIndex(v[2], 0) <= 0) return;
      if ((v[3] == 0 || v[3] == 1) && pclHousingManagerClient != nullptr)
        pclHousingManagerClient->SetCraftRemaining(v[3], v[0]);
      if (auto* craft = handlers::Window(*this, kPrivateCraftDialogId)) craft->Call("Refresh");
      return;
    case 31028: {
      if (v[0] < 1 || v[0] > cltPersonInfoSet::kMaxKind) return;
      const char16_t* name = pclKindInfoSet != nullptr ? pclKindInfoSet->GetKindName(v[0]) : nullptr;
      FormatParamText(buffer, kTextChars, GetGlobalText(211), u"solname", name != nullptr ? name : u"");
      handlers::Line(*this, buffer, 0);
      break;
    }
    case 31029:
      if (v[1] < 1 || v[1] > cltPersonInfoSet::kMaxKind) return;
      FormatParamText(buffer, kTextChars, GetNotifyText(483), u"$money", v[2]);
      handlers::Line(*this, buffer, 0);
      break;
    case 31031:
    case 31032:
      FormatParamText(buffer, kTextChars, GetNotifyText(kind == 31031 ? 1210 : 1209), u"repairitem",
                      ItemName(pclItemManager, v[0]), u"$dura", v[1], u"material",
                      ItemName(pclItemManager, v[2]), u"$materialnum", v[3]);
      handlers::Line(*this, buffer, kind == 31031 ? 1 : 2);
      break;
    case 31033:
    case 31034:
      FormatParamText(buffer, kTextChars, GetNotifyText(kind == 31033 ? 1149 : 1659), u"itemname",
                      ItemName(pclItemManager, v[0]));
      handlers::Line(*this, buffer, 0);
      break;
    case 31035:
      break;
    case 31037:
      NotifyItemList(reader, v[0], buffer);
      break;
    case 31038:
      FormatParamText(buffer, kTextChars, GetNotifyText(422), u"productkitname",
                      ItemName(pclItemManager, v[0]), u"itemname", ItemName(pclItemManager, v[1]), u"$num",
                      v[2]);
      handlers::Line(*this, buffer, 0);
      if (auto* kit = handlers::Window(*this, kProductKitDialogId)) {
        kit->Show(false);
        CloseDialog(kProductKitDialogId);
      }
      break;
    case 31039:
      return;
    case 31040:
      FormatParamText(buffer, kTextChars, GetGlobalText(58), u"itemname", ItemName(pclItemManager, v[0]),
                      u"$pcbuyprice", v[1], u"$pcsellprice", v[2]);
      ShowNotifyMsg(handlers::Str(GetMessageBoxText(104)), buffer, 1);
      break;
    case 31041: {
      const cltCharCommon* character = pclCM != nullptr ? pclCM->GetChar(cltCharManager::kHeroID) : nullptr;
      if (v[0] > 0 && character != nullptr && character->GetKind() > 0)
        handlers::Line(*this, GetGlobalText(59), 0);
      break;
    }
    case 31042: {
      char16_t map[32] = {};
      if (pclMapManager != nullptr) pclMapManager->GetMapName(v[0], map);
      FormatParamText(buffer, kTextChars, GetMessageBoxText(431), u"mapname", map, u"$mapindex", v[0],
                      u"$xpos", v[1], u"$ypos", v[2], u"$char", v[3]);
      ShowNotifyMsg(handlers::Str(GetInterfaceText(294)), buffer, 1);
      break;
    }
    case 31043: {
      if (GetGameState() != kGameStateInWorld) return;
      auto* window = handlers::CreatedWindow(*this, kGeneralNotifyDialogId);
      if (window == nullptr) return;
      window->SetValue("kind", v[0]);
      window->SetValue("charId", v[1]);
      std::u16string user;
      reader.ReadText(12, 24, user);
      const char16_t* sol = pclKindInfoSet != nullptr ? pclKindInfoSet->GetKindName(v[0]) : nullptr;
      FormatParamText(buffer, kTextChars, GetGlobalText(57), u"solname", sol != nullptr ? sol : u"",
                      u"username", user.c_str());
      window->CallText("SetNotifyText", handlers::Str(GetGlobalText(55)) + u"|" + buffer);
      if (!window->IsVisible()) window->Show(true);
      PlaySound(26, 0, 0);
      return;
    }
    case 31044: {
      std::u16string account;
      reader.ReadText(4, 64, account);
      FormatParamText(buffer, kTextChars, GetNotifyText(120), u"accountid", account.c_str());
      handlers::Line(*this, buffer, 0);
      break;
    }
    case 31045:
      tailLine = GetNotifyText(338);
      break;
    default:
      // 31000, 31015 to 31024, 31030 without kind records, 31036 and 31046 on.
      if (kind != 31030) NotifyDiagnosticBox(buffer);
      break;
  }
  if (tailLine != nullptr) handlers::Line(*this, tailLine, 0);
  PlaySound(4, 0, 0);
}

void cltClient::NotifyItemList(const cltMsgReader& reader, std::int32_t count, char16_t* buffer) {
  std::u16string list;
  bool used = false;
  // The pairs are walked only as far as the message carries them.
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t unique = 0, number = 0;
    const std::size_t at = 8 + 8 * static_cast<std::size_t>(i);
    if (!reader.ReadI32(at, unique) || !reader.ReadI32(at + 4, number)) break;
    if (unique == 0 || number == 0) continue;
    used = true;
    char16_t entry[kListChars] = {};
    FormatParamText(entry, kListChars, GetNotifyText(234), u"itemname", ItemName(pclItemManager, unique),
                    u"$itemnum", number);
    list += entry;
    if (list.size() >= kListChars - 1) {
      list.resize(kListChars - 1);
      break;
    }
  }
  if (!used) {
    SafeFormat(buffer, kTextChars, u"%s", {GetNotifyText(2) != nullptr ? GetNotifyText(2) : u""});
  } else {
    SafeFormat(buffer, kTextChars, GetNotifyText(1) != nullptr ? GetNotifyText(1) : u"", {list.c_str()});
  }
  handlers::Line(*this, buffer, 0);
}
