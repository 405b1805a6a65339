// Reward windows (756), the item manager's global value (745), the diary
// (1425, 1426, 1428) and the bonus-time table (319, 320).
#include <algorithm>
#include <vector>

#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "presentation/cltClientBonusTimeManager.h"

namespace {
constexpr int kExchangeBookDialogId = 130;
constexpr int kPointRewardDialogId = 173;
constexpr int kDiaryMainDialogId = 596;
constexpr int kDiaryBallDialogId = 598;
constexpr std::uint8_t kExchangeBookKind = 9;

// The diary ball window, created and shown when absent.
cltHandlerWindow* DiaryBall(cltClient& client) {
  cltHandlerWindow* window = handlers::Window(client, kDiaryBallDialogId);
  if (window != nullptr) return window;
  window = handlers::CreatedWindow(client, kDiaryBallDialogId);
  if (window != nullptr) window->Show(true);
  return window;
}
}  // namespace

void cltClient::DoMsg_GAMEMSG_RESPONSE_POINT_REWARD(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::uint8_t kind = 0;
  std::int32_t v1 = 0, v2 = 0;
  if (!reader.ReadU8(0, kind) || !reader.ReadI32(4, v1) || !reader.ReadI32(8, v2)) return;
  std::vector<std::uint8_t> data(reader.Payload() + 12, reader.Payload() + reader.PayloadSize());
  cltHandlerWindow* window = kind == kExchangeBookKind ? handlers::Window(*this, kExchangeBookDialogId)
                                                       : handlers::CreatedWindow(*this, kPointRewardDialogId);
  if (window == nullptr) return;
  if (kind == kExchangeBookKind) {
    window->Call("SetReward", {v1, v2, static_cast<std::int64_t>(data.size())});
  } else {
    window->Call("SetReward", {kind, v1, v2, static_cast<std::int64_t>(data.size())});
  }
  window->SetBlock("reward", std::move(data));
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_ITEM_GLOBALVALUE(const std::uint8_t* message) {
  cltMsgReader(message).ReadI32(0, m_iItemGlobalValue);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_DIARY_LIST(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t count = 0;
  if (!reader.ReadI32(0, count)) return;
  cltHandlerWindow* window = DiaryBall(*this);
  if (window == nullptr) return;
  // The table holds 20 entries; only whole entries of the payload are read.
  const std::size_t available = (reader.PayloadSize() - 8) / kDiaryEntrySize;
  const std::size_t taken =
      std::min<std::size_t>({count > 0 ? static_cast<std::size_t>(count) : 0, kDiaryCapacity, available});
  for (auto& entry : m_Diary) entry.fill(0);
  m_iDiaryCount = static_cast<std::int32_t>(taken);
  window->Call("SetCount", {m_iDiaryCount});
  for (std::size_t i = 0; i < taken; ++i) {
    const std::uint8_t* entry = reader.Payload() + 8 + i * kDiaryEntrySize;
    std::copy(entry, entry + kDiaryEntrySize, m_Diary[i].begin());
    window->Call("AddEntry", {static_cast<std::int64_t>(i)});
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_DIARY_COUNT(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t count = 0;
  if (!reader.ReadI32(0, count)) return;
  if (cltHandlerWindow* window = DiaryBall(*this)) window->Call("SetCount", {count});
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_DIARY_PAGE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::uint8_t page = 0;
  if (!reader.ReadU8(0, page)) return;
  if (cltHandlerWindow* window = handlers::CreatedWindow(*this, kDiaryMainDialogId))
    window->Call("SelectPage", {page});
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_BONUSTIME_ALL(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t count = 0;
  if (!reader.Has(0, 868) || !reader.ReadI32(864, count)) return;
  if (m_pBonusTime) m_pBonusTime->SetAll(reader.Payload(), count, m_dwFrameTime);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_BONUSTIME_ONE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  if (!reader.Has(0, cltClientBonusTimeManager::kEntrySize)) return;
  if (m_pBonusTime) m_pBonusTime->SetOne(reader.Payload());
}
