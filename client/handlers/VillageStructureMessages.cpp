// Cases of the client's own switch about villages and their structures:
// 348, 349, 351, 353, 359, 361, 369, 372, 374, 377, 381, 383 and 604.
#include <cstdlib>

#include "client/cltClient.h"
#include "client/common/cltVillageManager.h"
#include "client/handlers/HandlerSupport.h"
#include "client/handlers/cltServerRtnVal.h"
#include "client/net/cltMsgReader.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/villages/cltCityHallManager.h"
#include "game/villages/cltStructureManager.h"
#include "game/villages/cltVillage.h"
#include "game/villages/cltVillageStructureSet.h"
#include "net/cltMsg.h"
#include "platform/LittleEndian.h"
#include "support/FormatParamText.h"
#include "support/SafeFormat.h"
#include "support/ShowMessage.h"
#include "support/TextTables.h"

namespace {
constexpr int kGateDialogId = 155;
constexpr int kStrInfoDialogId = 156;
constexpr int kShortCutDialogId = 317;
constexpr int kColStrButtonDialogId = 304;
constexpr int kColStrMenuDialogId = 305;
constexpr int kCityhallDesignDialogId = 79;
constexpr int kMiniMapDialogId = 56;
constexpr std::uint16_t kMsgStructureInfoRequest = 347;
constexpr std::int16_t kBannerObjectKind = 70;
constexpr int kVillageNoticeChars = 255;

void SetShortCutButton(cltClient& client, int button) {
  if (auto* menu = handlers::CreatedWindow(client, kShortCutDialogId))
    menu->Call("SetButtonState", {button, 1});
}

void RefreshIfExists(cltClient& client, int dialogId) {
  if (auto* window = handlers::Window(client, dialogId)) window->Call("Refresh");
}

}  // namespace

void cltClient::AddScreenMessage(const std::u16string& text) {
  m_ScreenMessages.push_back(text);
  while (m_ScreenMessages.size() > 32) m_ScreenMessages.pop_front();
}

void cltClient::SwitchObjectKindBanner(std::int32_t village) {
  if (pclVillageManager == nullptr || !pclVillageManager->IsActiveVillage(village)) return;
  m_bObjectKindBanner = pclVillageManager->GetVillage(village)->HasFieldObjectKind(kBannerObjectKind);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_VILLAGE_STRUCTURE_INFO(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t index = 0;
  const std::uint8_t* block = reader.Span(4, cltVillage::kStructureBlockSize);
  if (!reader.ReadI16(0, index) || block == nullptr) return;
  if (index < 1 || index > 99) {
    ShowMessage(u"fd0284", u"villageunique:%d", static_cast<int>(index));
    return;
  }
  if (pclVillageManager == nullptr || !pclVillageManager->IsActiveVillage(index)) return;
  pclVillageManager->GetVillage(index)->SetStructureBlock(block);
  handlers::CreatedWindow(*this, kGateDialogId);
  SetShortCutButton(*this, 6);
  RefreshIfExists(*this, kStrInfoDialogId);
  SwitchObjectKindBanner(index);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_VILLAGE_GATE_SELECT(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t index = 0;
  std::u16string name;
  // The name is read within the payload.
  if (!reader.ReadI32(0, index) || !reader.ReadText(4, 255, name)) return;
  char16_t text[256] = {};
  if (index >= 0) {
    FormatParamText(text, 256, GetNotifyText(112), u"$index", index + 1, u"name", name.c_str());
  } else {
    SafeFormat(text, 256, u"%s", {GetNotifyText(113) != nullptr ? GetNotifyText(113) : u""});
  }
  if (cltTextMotion* motion = GetTextMotion()) motion->ShowTitle(text, index);
  if (auto* gate = handlers::CreatedWindow(*this, kGateDialogId)) {
    gate->Call("SetIndex", {index});
    RefreshIfExists(*this, kStrInfoDialogId);
  }
  SetShortCutButton(*this, 6);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_COLOSSEUM_STRUCTURES(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  const std::uint8_t* kinds = reader.Span(0, 9);
  if (kinds == nullptr) return;
  if (auto* buttons = handlers::CreatedWindow(*this, kColStrButtonDialogId)) {
    bool any = false;
    for (int i = 0; i < 9; ++i) {
      if (kinds[i] == 0) continue;
      any = true;
      buttons->SetValue("structure" + std::to_string(i), kinds[i]);
    }
    if (!any) CloseDialog(kColStrButtonDialogId);
  }
  RefreshIfExists(*this, kColStrMenuDialogId);
  SetShortCutButton(*this, 9);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_STRUCTURE_RETURN(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t rankType = 0;
  const std::uint8_t* bytes = reader.Span(0, cltStructureManager::kLastReturnSize);
  if (!reader.ReadI16(0, rankType) || bytes == nullptr) return;
  if (rankType == 0) {
    cltServerRtnVal value;
    value.SetInt4(platform::le::ReadI32(bytes + 4), platform::le::ReadI32(bytes + 8),
                  platform::le::ReadI32(bytes + 12), platform::le::ReadI32(bytes + 16));
    ServerReturnNotice(&value, 0);
    return;
  }
  if (cltStructureManager* manager = GetStructureManager(rankType)) manager->SetLastReturn(bytes);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_VILLAGE_NOTICE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::u16string text;
  // At most 255 characters, read within the payload.
  if (!reader.ReadText(4, kVillageNoticeChars, text) || text.empty()) return;
  m_VillageNoticeText = text;
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_CITYHALL_LIST(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  if (!reader.Has(100, 48 * 49 + cltCityHallManager::kEntrySize) || pclCityHallManager == nullptr) return;
  for (int i = 0; i < cltCityHallManager::kListEntries; ++i) {
    auto& entry = pclCityHallManager->list_[static_cast<std::size_t>(i)];
    reader.ReadBytes(100 + 48 * static_cast<std::size_t>(i), cltCityHallManager::kEntrySize,
                     entry.bytes.data());
    entry.mark = 0;
  }
  pclCityHallManager->listReceived_[0] = 1;
  pclCityHallManager->listReceived_[1] = 1;
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_CITYHALL_VALUE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t value = 0;
  if (!reader.ReadI16(0, value) || pclCityHallManager == nullptr) return;
  pclCityHallManager->value_ = value;
  pclCityHallManager->valueReceived_ = 1;
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_VILLAGE_OBJECT_PUT(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t x = 0, y = 0, kind = 0;
  std::uint16_t slot = 0;
  std::int32_t village = 0;
  if (!reader.ReadI16(0, x) || !reader.ReadI16(2, y) || !reader.ReadU16(4, slot) ||
      !reader.ReadI16(6, kind) || !reader.ReadI32(8, village))
    return;
  if (pclVillageManager == nullptr || !pclVillageManager->IsActiveVillage(village)) return;
  // Object slots outside 0..49 are refused.
  if (!pclVillageManager->GetVillage(village)->SetFieldObject(slot, {x, y, kind})) return;
  RefreshIfExists(*this, kCityhallDesignDialogId);
  SwitchObjectKindBanner(village);
  RefreshIfExists(*this, kStrInfoDialogId);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_VILLAGE_OBJECT_REMOVE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t x = 0, y = 0;
  std::uint16_t slot = 0;
  std::int32_t village = 0;
  if (!reader.ReadI16(0, x) || !reader.ReadI16(2, y) || !reader.ReadU16(4, slot) ||
      !reader.ReadI32(8, village))
    return;
  if (pclVillageManager == nullptr || !pclVillageManager->IsActiveVillage(village)) return;
  if (!pclVillageManager->GetVillage(village)->SetFieldObject(slot, {0, 0, 0})) return;
  RefreshIfExists(*this, kCityhallDesignDialogId);
  SwitchObjectKindBanner(village);
  RefreshIfExists(*this, kStrInfoDialogId);
  if (auto* minimap = handlers::Window(*this, kMiniMapDialogId); minimap != nullptr && minimap->IsVisible())
    minimap->Call("SetMarker", {x, y});
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_VILLAGE_POINT_CHANGE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::uint8_t kind = 0, noBonus = 0;
  std::int32_t amount = 0, village = 0;
  if (!reader.ReadU8(0, kind) || !reader.ReadI32(4, amount) || !reader.ReadI32(8, village) ||
      !reader.ReadU8(12, noBonus))
    return;
  if (amount == 0 || village <= 0) return;
  char16_t text[512] = {};
  if (kind >= 1 && kind <= 7) {
    const char16_t* villageName = pclVillageManager != nullptr && pclVillageManager->IsActiveVillage(village)
                                      ? pclVillageManager->GetVillage(village)->GetName().c_str()
                                      : u"";
    const std::int32_t magnitude =
        amount < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(amount)) : amount;
    FormatParamText(text, 512, GetNotifyText(390 + kind), u"village", villageName, u"$param", magnitude);
  }
  std::u16string line = text;
  line += handlers::Str(GetNotifyText(amount > 0 ? 339 : 340));
  PlaySound(amount > 0 ? 42 : 3, 0, 0);
  AddChatLine(GetInterfaceText(249), line.c_str(), 6);
  if (kind == 1 && amount > 0 && noBonus == 0) {
    std::int32_t level = 0;
    if (pclPIF != nullptr) {
      if (const cltPersonInfo* person = pclPIF->GetPersonInfo(1)) level = person->GetAverageSolLevel();
    }
    std::int32_t m = level * 20 / 100;
    if (m < 2) m = 2;
    char16_t bonus[256] = {};
    SafeFormat(bonus, 256, GetNotifyText(341) != nullptr ? GetNotifyText(341) : u"",
               {static_cast<std::int64_t>(m) * amount});
    AddChatLine(GetInterfaceText(249), bonus, 1);
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_STRUCTURE_CHANGE(const std::uint8_t* message, bool built) {
  const cltMsgReader reader(message);
  std::int32_t village = 0, unique = 0;
  std::int16_t slot = 0;
  if (!reader.ReadI32(0, village) || !reader.ReadI16(4, slot) || !reader.ReadI32(8, unique)) return;
  if (pclVillageManager == nullptr || !pclVillageManager->IsActiveVillage(village)) return;
  // Structure slots outside 0..8 are refused.
  if (slot < 0 || slot >= cltVillage::kStructureSlots) return;
  cltVillage* target = pclVillageManager->GetVillage(village);
  const std::int16_t kind =
      built ? static_cast<std::int16_t>(unique & 0xFFFF) : target->GetStructureKind(slot);
  const int flag = pclVillageStructureSet != nullptr ? pclVillageStructureSet->GetFlagIndexOfKind(kind) : -1;
  if (built)
    target->BuildStructure(slot, kind, flag);
  else
    target->DestroyStructure(slot, flag);
  SendMsg(cltMsg(kMsgStructureInfoRequest, 4, reader.Payload()));
  if (pclVillageStructureSet == nullptr) return;
  const int entry = pclVillageStructureSet->FindIndex(unique);
  if (entry < 0) return;
  char16_t text[256] = {};
  SafeFormat(text, 256, handlers::Str(GetMessageBoxText(built ? 159 : 160)).c_str(),
             {pclVillageStructureSet->GetName(entry)});
  ShowNotifyMsg(handlers::Str(GetInterfaceText(built ? 292 : 289)), text, 1);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_STRINFO(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t rankType = 0;
  if (!reader.ReadI32(0, rankType)) return;
  switch (rankType) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 15:
    case 22:
    case 26:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
      if (cltStructureManager* manager = GetStructureManager(rankType))
        manager->SetStrInfo(reader.Payload(), reader.PayloadSize());
      break;
    default:
      ShowMessage(u"GAMEMSG_RESPONSE_STRINFO", u"NoStr:%d", rankType);
      break;
  }
}
