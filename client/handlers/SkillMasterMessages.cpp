// The skill-master repair window (dialog 126): waiting, opening, the two
// repair slots (0 the item, 1 the material), closing, enabling and reset.
#include <vector>

#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "game/housing/cltSkillMasterManager.h"
#include "net/cltMsg.h"
#include "platform/LittleEndian.h"
#include "support/FormatParamText.h"
#include "support/TextTables.h"

namespace {

constexpr int kRepairDialogId = 126;
constexpr std::size_t kEntrySize = 56;
constexpr std::size_t kEntryItem = 20;
constexpr std::size_t kItemSize = 32;
constexpr std::size_t kItemUnique = 0;
constexpr std::size_t kItemCount = 2;
constexpr std::size_t kItemDurability = 22;
constexpr std::size_t kItemMaxDurability = 24;
constexpr std::size_t kItemMarker = 26;

std::string SlotKey(std::int32_t slot) { return "slot" + std::to_string(slot); }

// Materials one repair needs: 10 for a sealed item, else one per started
// 10 points of missing durability.
std::int32_t MaterialCount(const std::uint8_t* item) {
  if (item[kItemMarker] == 3) return 10;
  const std::int32_t current = platform::le::ReadI16(item + kItemDurability);
  const std::int32_t maximum = platform::le::ReadI16(item + kItemMaxDurability);
  return current < maximum ? (maximum - current - 1) / 10 + 1 : 0;
}

// The item of a slot's entry (null when the slot is empty).
std::uint8_t* SlotItem(cltHandlerWindow& window, std::int32_t slot) {
  auto* block = const_cast<std::vector<std::uint8_t>*>(window.GetBlock(SlotKey(slot)));
  if (block == nullptr || block->size() != kEntrySize) return nullptr;
  std::uint8_t* item = block->data() + kEntryItem;
  return platform::le::ReadI16(item + kItemUnique) > 0 ? item : nullptr;
}

// Count and tooltip of a slot after slot 0 changed or was filled.
void ApplySlot(cltHandlerWindow& window, std::int32_t slot, std::int64_t fee, std::uint8_t* slot0) {
  std::uint8_t* item = SlotItem(window, slot);
  if (item == nullptr) return;
  if (slot == 0) {
    window.SetValue("fee", fee);
    platform::le::WriteI16(item + kItemCount, 1);
    window.Call("SetTooltip", {0});
  } else {
    platform::le::WriteI16(item + kItemCount, static_cast<std::int16_t>(MaterialCount(slot0)));
    window.Call("SetTooltip", {1});
  }
}

}  // namespace

void cltClient::DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_WAIT(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::uint8_t flag = 0;
  if (!reader.ReadU8(2, flag)) return;
  if (auto* window = handlers::Window(*this, kRepairDialogId)) window->SetValue("wait", flag);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_OPEN(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t role = 0, a = 0, b = 0, key = 0;
  std::int16_t level = 0;
  std::u16string name;
  if (!reader.ReadI32(0, role) || !reader.ReadI32(4, a) || !reader.ReadI32(8, b) ||
      !reader.ReadI32(12, key) || !reader.ReadI16(16, level) || !reader.ReadText(18, 24, name))
    return;
  if (a <= 0 || b <= 0 || key <= 0 || pclSkillMasterManager == nullptr) return;
  pclSkillMasterManager->SetRole(role);
  if (role == cltSkillMasterManager::kNoRepair) return;
  if (role == 0) {
    pclSkillMasterManager->SetPair(b, key, a);
  } else if (role == 1) {
    pclSkillMasterManager->SetPair(a, key, b);
  }
  auto* window = handlers::CreatedWindow(*this, kRepairDialogId);
  if (window == nullptr) return;
  char16_t line[256] = {};
  if (const char16_t* templ = GetInterfaceText(2783))
    FormatParamText(line, 256, templ, u"name", name.c_str(), u"$level", static_cast<std::int32_t>(level));
  window->CallText("SetPartnerLine", line);
  window->SetText("partner", name);
  window->Show(true);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_SETITEM(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t amount = 0, slot = 0;
  if (!reader.Has(0, 72) || !reader.ReadI32(56, amount) || !reader.ReadI32(60, slot)) return;
  const std::uint8_t* entry = reader.Payload();
  const std::int64_t fee = static_cast<std::int64_t>(platform::le::ReadU64(entry + 64));
  // The window has two slots: 0 and 1.
  if (slot < 0 || slot > 1 || platform::le::ReadI16(entry + kEntryItem + kItemUnique) <= 0 || amount <= 0)
    return;
  auto* window = handlers::Window(*this, kRepairDialogId);
  if (window == nullptr) return;
  if (SlotItem(*window, slot) != nullptr) window->Call("ReleaseCell", {slot});
  window->SetBlock(SlotKey(slot), std::vector<std::uint8_t>(entry, entry + kEntrySize));
  std::uint8_t* slot0 = SlotItem(*window, 0);
  if (slot0 == nullptr) return;
  ApplySlot(*window, slot, fee, slot0);
  window->Call("MarkCell", {slot});
  window->Call("ClearResult");
  window->Call("RefreshTexts");
  std::uint8_t reply[40] = {};
  std::copy(SlotItem(*window, slot), SlotItem(*window, slot) + kItemSize, reply);
  platform::le::WriteI32(reply + 32, amount);
  platform::le::WriteI32(reply + 36, slot);
  SendMsg(cltMsg(239, sizeof reply, reply));
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_UPDATEITEM(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t slot = 0;
  if (!reader.Has(0, 48) || !reader.ReadI32(36, slot)) return;
  if (slot < 0 || slot > 1) return;
  auto* window = handlers::Window(*this, kRepairDialogId);
  if (window == nullptr) return;
  std::uint8_t* item = SlotItem(*window, slot);
  if (item == nullptr) return;
  std::copy(reader.Payload(), reader.Payload() + kItemSize, item);
  const std::int64_t fee = static_cast<std::int64_t>(platform::le::ReadU64(reader.Payload() + 40));
  std::uint8_t* slot0 = SlotItem(*window, 0);
  if (slot0 != nullptr) ApplySlot(*window, slot, fee, slot0);
  window->Call("RefreshTexts");
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_CLOSE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t result = 0;
  if (!reader.ReadI16(0, result)) return;
  if (handlers::Window(*this, kRepairDialogId) == nullptr) return;
  CloseDialog(kRepairDialogId);
  if (result == 0 || result == 2 || result == 3) handlers::Line(*this, GetNotifyText(1233), 1);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_ENABLE(const std::uint8_t*) {
  if (auto* window = handlers::Window(*this, kRepairDialogId)) window->Call("EnableButtons");
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_RESET(const std::uint8_t*) {
  auto* window = handlers::Window(*this, kRepairDialogId);
  if (window == nullptr || pclSkillMasterManager == nullptr ||
      pclSkillMasterManager->GetRole() == cltSkillMasterManager::kNoRepair)
    return;
  for (std::int32_t slot = 0; slot < 2; ++slot) {
    if (SlotItem(*window, slot) != nullptr) window->Call("ReleaseCell", {slot});
    window->SetBlock(SlotKey(slot), {});
  }
  window->SetValue("fee", 0);
  window->Call("Reset");
}
