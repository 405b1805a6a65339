// Characters coming into view (401, 402) and leaving (399), the
// reserved-character buffer and the placement of its entries.
#include <algorithm>
#include <cstring>

#include "client/cltClient.h"
#include "client/common/cltVillageManager.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "game/char/cltCharClient.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/map/cltMapManager.h"
#include "game/villages/cltVillage.h"
#include "net/cltMsg.h"
#include "platform/LittleEndian.h"
#include "platform/Thread.h"
#include "support/cltLogWriter.h"
#include "ui/manager/cltDUIManager.h"
#include "ui/manager/cltDialogBase.h"

namespace {

// Fields of a character entry.
constexpr std::size_t kKind = 0;
constexpr std::size_t kStateByte = 2;
constexpr std::size_t kLevel = 3;
constexpr std::size_t kLife = 4;
constexpr std::size_t kCharUnique = 12;
constexpr std::size_t kMapVariant = 26;
constexpr std::size_t kMapIndex = 30;
constexpr std::size_t kCellX = 32;
constexpr std::size_t kCellY = 34;
constexpr std::size_t kOrderState = 36;
constexpr std::size_t kFlagWord = 44;

constexpr std::uint32_t kHiddenBit = 2048;
constexpr int kMaxKind = 2199;
constexpr int kAutoMoveMap = 35;
constexpr int kAutoMoveDialog = 388;
constexpr int kMainShortcutDialog = 317;
constexpr int kLeftShortcutDialog = 319;

std::int32_t UniqueOf(const std::uint8_t* entry) { return platform::le::ReadI32(entry + kCharUnique); }

}  // namespace

int cltClient::PushCharBuffer(const std::uint8_t* entry) {
  if (m_uReservedCount >= kReservedCharCapacity) {
    if (pclLog != nullptr) pclLog->Print(handlers::kErrorLog, u"PushCharBufferFull");
    return 0;
  }
  std::memcpy(m_ReservedChars[m_uReservedCount].data(), entry, kReservedCharSize);
  ++m_uReservedCount;
  return 1;
}

int cltClient::PopCharBuffer(ReservedChar& out, std::int32_t mode) {
  if (m_uReservedCount == 0) return 0;
  std::size_t index = 0;
  if (mode == 0) {
    if (m_dwFrameTime - m_dwLastReservedPop <= kReservedCharPaceMs) return 0;
    m_dwLastReservedPop = m_dwFrameTime;
  } else if (mode == 1) {
    while (index < m_uReservedCount && UniqueOf(m_ReservedChars[index].data()) != m_iHeroPersonId) ++index;
    if (index == m_uReservedCount) return 0;
  } else if (mode != 2) {
    return 0;
  }
  out = m_ReservedChars[index];
  std::move(m_ReservedChars.begin() + static_cast<std::ptrdiff_t>(index + 1),
            m_ReservedChars.begin() + static_cast<std::ptrdiff_t>(m_uReservedCount),
            m_ReservedChars.begin() + static_cast<std::ptrdiff_t>(index));
  --m_uReservedCount;
  return 1;
}

bool cltClient::RemoveCharBuffer(std::int32_t charUnique) {
  for (std::size_t i = 0; i < m_uReservedCount; ++i) {
    if (UniqueOf(m_ReservedChars[i].data()) != charUnique) continue;
    m_ReservedChars[i] = m_ReservedChars[m_uReservedCount - 1];
    --m_uReservedCount;
    return true;
  }
  return false;
}

int cltClient::SetCharReservedChar(std::int32_t mode) {
  if (!m_WorldSettings.received || pclCM == nullptr) return 0;
  ReservedChar entry;
  while (PopCharBuffer(entry, mode) != 0) {
    const std::uint8_t* e = entry.data();
    const std::int32_t unique = UniqueOf(e);
    const int oldId = pclCM->GetIDByUnique(unique);
    if (oldId > 0 && pclCM->IsValidID(oldId)) {
      cltCharCommon* old = pclCM->GetChar(oldId);
      if (old != nullptr && old->GetCharUnique() == unique && old->IsBattleDummy()) {
        if (pclLog != nullptr) {
          pclLog->Print(handlers::kBattleLog,
                        u"SetCharReservedChar_BattleDummyChar  CharUnique:%d Serialnum:%d id:%d", unique,
                        platform::le::ReadI32(e + 16), oldId);
        }
        continue;
      }
      if (old != nullptr) old->ReleaseModel();
      pclCM->DeleteChar(oldId);
    }
    const std::int16_t mapIndex = platform::le::ReadI16(e + kMapIndex);
    if (pclMapManager == nullptr || mapIndex != pclMapManager->GetCurrentMap()) continue;

    const bool own = unique == m_iHeroPersonId;
    int id = cltCharManager::kHeroID;
    if (own) {
      if (!m_pHeroChar) m_pHeroChar = std::make_unique<cltCharClient>(pclCM);
      pclCM->LinkChar(id, m_pHeroChar.get());
    } else {
      id = pclCM->GetIDManager().FindFreeID();
    }
    const int kind = platform::le::ReadU16(e + kKind);
    cltCharCommon* character = id > 0 ? pclCM->GetChar(id) : nullptr;
    if (character == nullptr || kind < 1 || kind > kMaxKind) return 0;

    if (pclPIF != nullptr) {
      if (cltPersonInfo* record = pclPIF->GetPersonInfo(id)) {
        record->basic.position.map = mapIndex;
        record->basic.position.x = platform::le::ReadI16(e + kCellX);
        record->basic.position.y = platform::le::ReadI16(e + kCellY);
        record->sols[0].kind = kind;
        record->sols[0].life = platform::le::ReadI32(e + kLife);
        record->sols[0].mana = 0;
        record->sols[0].level = e[kLevel];
      }
    }
    if (!character->SetChar(*pclCM, id, kind, unique)) return 0;
    const std::uint32_t flags = platform::le::ReadU32(e + kFlagWord);
    character->SetStateWord(flags);
    character->SetModelState(e[kStateByte]);
    const std::int16_t orderState = platform::le::ReadI16(e + kOrderState);
    if (orderState == cltCharCommon::kOrderDie) {
      cltOrder order;
      order.code = cltCharCommon::kOrderDie;
      character->SetOrder(order);
    }

    if (own) {
      if (!m_bPersonInfo) {
        m_dwHeroStamp = m_dwFrameTime;
        SendMsg(cltMsg(27, 0, nullptr));
        cltMsg reply;
        reply.InitWithInt(796, 1);
        SendMsg(reply);
      } else if (m_bBackupWaiting && m_pHeroBackup && pclPIF != nullptr) {
        if (cltPersonInfo* record = pclPIF->GetPersonInfo(cltCharManager::kHeroID)) *record = *m_pHeroBackup;
        m_bBackupWaiting = false;
      }
    } else if ((unique >= 1 && unique <= 3499) || (flags & 0x40000u) != 0 || (flags & 0x10000u) != 0) {
      cltMsg ask;
      ask.InitWithInt(35, unique);
      SendMsg(ask);
    }
  }
  return 1;
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_CHARLOGIN_LIST(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  const std::size_t count = reader.PayloadSize() / kReservedCharSize;
  const bool heroSees = pclCM != nullptr && pclCM->IsValidID(cltCharManager::kHeroID) && m_iHeroGmGrade > 100;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* e = reader.Payload() + i * kReservedCharSize;
    const bool hidden = (platform::le::ReadU32(e + kFlagWord) & kHiddenBit) != 0;
    if (UniqueOf(e) != m_iHeroPersonId && hidden && !heroSees) continue;
    PushCharBuffer(e);
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_CHARLOGOUT(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t unique = 0;
  if (!reader.ReadI32(0, unique) || pclCM == nullptr) return;
  const int id = pclCM->GetIDByUnique(unique);
  if (id == cltCharManager::kHeroID) return;
  if (pclCM->IsValidID(id)) pclCM->DeleteChar(id);
  if (unique != 0) RemoveCharBuffer(unique);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_CHARLOGIN(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  if (!reader.Has(0, kReservedCharSize)) return;
  const std::uint8_t* e = reader.Payload();
  Checkpoint("CHARLOGIN_START");
  const std::int32_t unique = UniqueOf(e);
  const bool own = unique == m_iHeroPersonId;
  const bool heroSees = pclCM != nullptr && pclCM->IsValidID(cltCharManager::kHeroID) && m_iHeroGmGrade > 100;
  if (!own && (platform::le::ReadU32(e + kFlagWord) & kHiddenBit) != 0 && !heroSees) return;

  const std::uint32_t entryTime = m_dwFrameTime;
  if (own) ClearCharBuffer();
  PushCharBuffer(e);
  if (!own) return;

  m_bOwnEntry = true;
  if (m_dwCharLoginPauseMs != 0) platform::SleepMs(m_dwCharLoginPauseMs);

  const bool firstEntry = !m_bPersonInfo;
  if (!firstEntry) {
    // Map change: the hero's record survives through the backup.
    m_bBackupWaiting = true;
    if (pclPIF != nullptr) {
      if (const cltPersonInfo* record = pclPIF->GetPersonInfo(cltCharManager::kHeroID)) {
        if (!m_pHeroBackup) m_pHeroBackup = std::make_unique<cltPersonInfo>();
        *m_pHeroBackup = *record;
        m_pHeroBackup->basic.position.map = platform::le::ReadI16(e + kMapIndex);
        m_pHeroBackup->basic.position.x = platform::le::ReadI16(e + kCellX);
        m_pHeroBackup->basic.position.y = platform::le::ReadI16(e + kCellY);
        if (m_pHeroBackup->sols[0].life < 1) m_pHeroBackup->sols[0].life = 1;
      }
    }
  } else if (m_pDuiManager) {
    // Tool bar, status bar and chat window follow the game state.
    for (int dialogId : {2, 3, 4}) {
      if (CDUIDialog* dialog = m_pDuiManager->GetDialogById(dialogId)) {
        if (auto* base = dynamic_cast<cltDialogBase*>(dialog))
          base->Show(GetGameState() == kGameStateInWorld);
      }
    }
  }

  const std::int32_t oldMap = pclMapManager != nullptr ? pclMapManager->GetCurrentMap() : 0;
  if (pclCM != nullptr) pclCM->DeleteAllChars();
  const std::int16_t newMap = platform::le::ReadI16(e + kMapIndex);
  if (pclVillageManager != nullptr && pclVillageManager->IsActiveVillage(newMap))
    pclVillageManager->GetVillage(newMap)->ClearSlots();

  if (pclMapManager != nullptr) {
    pclMapManager->DeleteAllMaps();
    pclMapManager->LoadMapByIndex(newMap, platform::le::ReadI16(e + kMapVariant));
    pclMapManager->SetCurrentMap(newMap);
  }
  Checkpoint("LoadMap_Finish");

  if (pclMapManager != nullptr) {
    const int mapType = pclMapManager->GetMapType(newMap);
    cltMsg request;
    if (mapType == 5 || mapType == 6) {
      request.InitWithInt(1278, 0);
      SendMsg(request);
    } else if (mapType == 3 || mapType == 4) {
      request.InitWithInt(1121, 0);
      SendMsg(request);
    }
  }

  SetCharReservedChar(1);
  Checkpoint("SetCharReservedChar_End");
  m_dwHeroStamp = entryTime;

  if (pclMapManager == nullptr || pclMapManager->GetCurrentMap() < 0) return;
  const int village = pclMapManager->GetMapVillage(newMap);
  if (village != 0) {
    cltMsg request;
    request.InitWithInt(347, village);
    SendMsg(request);
  }

  if (firstEntry) {
    // The shortcut menus.
    CreateDialog(kMainShortcutDialog, 0);
    CreateDialog(kLeftShortcutDialog, 0);
    if (auto* menu = handlers::Window(*this, kMainShortcutDialog)) menu->Call("SetButton", {7, 1});
    if (handlers::Window(*this, kLeftShortcutDialog) != nullptr &&
        (m_WorldSettings.serviceFlags & 16u) == 0) {
      cltMsg request;
      request.InitWithInt(1190, 1);
      SendMsg(request);
      handlers::Window(*this, kLeftShortcutDialog)->Call("SetButton", {0, 1});
    }
  }

  if (newMap == kAutoMoveMap) {
    if (auto* window = handlers::CreatedWindow(*this, kAutoMoveDialog)) window->Show(true);
  } else if (m_pDuiManager && m_pDuiManager->IsDialogShown(kAutoMoveDialog)) {
    CloseDialog(kAutoMoveDialog);
  }
  if (auto* menu = handlers::Window(*this, kMainShortcutDialog)) menu->Call("SetButton", {1, 1});

  PlayRandomVoice(newMap, 0);
  PlaySound(50, 0, 0);
  Checkpoint("EndLoading");

  if (pclCM != nullptr) {
    if (cltCharCommon* hero = pclCM->GetChar(cltCharManager::kHeroID)) {
      hero->PushIndiEvent(23, 0, 12);
      (void)oldMap;
    }
  }
  Checkpoint("CHARLOGIN_END");
}
