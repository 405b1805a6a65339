// Orders for characters (284), the hero's automatic walk (1032) and the
// warp-reservation window (264).
#include <algorithm>

#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltOrder.h"
#include "game/char/cltOrderManager.h"
#include "game/map/cltMapManager.h"
#include "support/ShowMessage.h"
#include "support/TextTables.h"

namespace {
constexpr int kWarpReserveDialogId = 378;
constexpr std::int8_t kOrderTargeted = 32;
}  // namespace

void cltClient::DoMsg_GAMEMSG_RESPONSE_ORDER_CHAR(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0, targetUnique = 0;
  std::uint8_t type = 0, parameter = 0;
  if (!reader.ReadI16(0, unique) || !reader.ReadU8(4, type) || !reader.ReadU8(5, parameter) ||
      !reader.ReadI16(8, targetUnique))
    return;
  if (pclCM == nullptr) return;
  const int id = pclCM->GetIDByUnique(unique);
  if (id == 0 || !pclCM->IsValidID(id)) return;
  const auto orderType = static_cast<std::int8_t>(type);
  if (orderType == 1 || orderType == 2 || orderType == 26) {
    cltOrder order;
    cltOrderManager::MakeStop(&order, orderType, static_cast<std::int8_t>(parameter));
    if (pclOrderManager != nullptr) pclOrderManager->GiveOrder(id, order);
  } else if (orderType == kOrderTargeted) {
    const int target = pclCM->GetIDByUnique(targetUnique);
    if (!pclCM->IsValidID(target)) return;
    cltOrderTargetInfo info;
    info.value = target;
    cltOrder order;
    order.Set(kOrderTargeted, static_cast<std::int8_t>(parameter), &info);
    if (pclOrderManager != nullptr) pclOrderManager->GiveOrder(id, order);
  } else {
    ShowMessage(u"CommonLogic-SetChar", u"order:%d", static_cast<int>(orderType));
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_AUTOMOVE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::uint8_t go = 0, slot = 0;
  std::int32_t mapIndex = 0, x = 0, y = 0;
  if (!reader.ReadU8(0, go) || !reader.ReadU8(1, slot) || !reader.Has(4, kDestinationSize) ||
      !reader.ReadI32(20, mapIndex) || !reader.ReadI32(24, x) || !reader.ReadI32(28, y))
    return;
  if (pclCM == nullptr || !pclCM->IsValidID(cltCharManager::kHeroID)) return;
  if (slot < kDestinationSlots) {
    std::copy(reader.Payload() + 4, reader.Payload() + 4 + kDestinationSize, m_Destinations[slot].begin());
  }
  if (go == 1) {
    if (pclOrderManager != nullptr && (pclMapManager == nullptr || mapIndex == GetHeroMap()))
      pclOrderManager->OrderCharMove(cltCharManager::kHeroID, x, y, 0);
    m_AutoMoveTarget = {mapIndex, x, y};
  } else {
    handlers::Line(*this, GetNotifyText(427), 1);
    if (pclOrderManager != nullptr) pclOrderManager->OrderChar(cltCharManager::kHeroID, 0);
    m_AutoMoveTarget = {-1, 0, 0};
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_WARP_RESERVE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::uint8_t action = 0;
  std::int32_t v1 = 0, v2 = 0;
  if (!reader.ReadU8(0, action) || !reader.ReadI32(4, v1) || !reader.ReadI32(8, v2)) return;
  cltHandlerWindow* window = nullptr;
  if (action == 1) {
    window = handlers::CreatedWindow(*this, kWarpReserveDialogId);
  } else if (action == 3) {
    window = handlers::Window(*this, kWarpReserveDialogId);
  } else if (action == 2) {
    if (handlers::Window(*this, kWarpReserveDialogId) != nullptr) CloseDialog(kWarpReserveDialogId);
    return;
  }
  if (window == nullptr) return;
  window->Call("SetValues", {v1, v2});
  if (action == 1) window->Show(true);
}

std::int32_t cltClient::GetHeroMap() const {
  return pclMapManager != nullptr ? pclMapManager->GetCurrentMap() : -1;
}
