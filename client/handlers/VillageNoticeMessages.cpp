// A village event notice (378), the mail boxes (616, 617), three fixed
// notices (403, 404, 405) and the end of a player trade (664, 679).
#include "client/cltClient.h"
#include "client/common/cltVillageManager.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "game/villages/cltPostOfficeManager.h"
#include "game/villages/cltVillage.h"
#include "support/SafeFormat.h"
#include "support/TextTables.h"
#include "support/WideFormat.h"

namespace {
constexpr int kTradeDialogId = 48;
constexpr int kPostOfficeDialogId = 162;
constexpr int kHousePostDialogId = 511;
constexpr int kReceivedBoxDialogId = 512;
constexpr std::int32_t kPostResultDone = 10;
}  // namespace

void cltClient::DoMsg_GAMEMSG_RESPONSE_VILLAGE_EVENTNOTICE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t village = 0;
  std::uint8_t eventKind = 0;
  std::uint8_t style = 0;
  if (!reader.ReadI32(0, village) || !reader.ReadU8(4, eventKind) || !reader.ReadU8(5, style)) return;
  if (pclVillageManager == nullptr || !pclVillageManager->IsActiveVillage(village)) return;
  const char16_t* kindText = eventKind == 1   ? GetTextMgrText(5175)
                             : eventKind == 2 ? GetNotifyText(475)
                             : eventKind == 3 ? GetTextMgrText(5171)
                                              : u"";
  const char16_t* title = nullptr;
  const char16_t* templ = nullptr;
  if (style == 1) {
    title = GetTextMgrText(5172);
    templ = GetTextMgrText(5173);
  } else if (style == 4) {
    title = GetMessageBoxText(293);
    templ = GetMessageBoxText(294);
  } else {
    return;
  }
  if (title == nullptr || templ == nullptr || kindText == nullptr) return;
  char16_t joined[256] = {};
  SafeFormat(joined, 256, u"%s\r%s", {kindText, templ});
  char16_t text[512] = {};
  SafeFormat(text, 512, joined, {pclVillageManager->GetVillage(village)->GetName().c_str()});
  if (auto* window = handlers::Window(*this, handlers::kNotifyDialogId)) {
    window->CallText("ShowMsg", std::u16string(title) + u"|" + text);
    window->Show(true);
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_POSTOFFICE_CLEARBOX(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t result = 0;
  std::uint8_t box = 0;
  if (!reader.ReadI32(0, result) || !reader.ReadU8(4, box)) return;
  // Only boxes 0 and 1 exist.
  if (result != kPostResultDone || box > 1 || pclPostOfficeManager == nullptr) return;
  pclPostOfficeManager->ClearBox(box);
  if (box == 1) {
    if (auto* window = handlers::Window(*this, kReceivedBoxDialogId)) window->Show(true);
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_POSTOFFICE_DELLETTER(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t result = 0;
  std::int32_t letterId = 0;
  std::uint8_t box = 0;
  if (!reader.ReadI32(0, result) || !reader.ReadI32(4, letterId) || !reader.ReadU8(12, box)) return;
  if (result != kPostResultDone || box > 1 || pclPostOfficeManager == nullptr) return;
  if (handlers::Window(*this, kPostOfficeDialogId) == nullptr &&
      handlers::Window(*this, kHousePostDialogId) == nullptr)
    return;
  pclPostOfficeManager->DeleteLetter(box, letterId);
  if (box == 1) {
    if (auto* window = handlers::Window(*this, kReceivedBoxDialogId)) window->Show(true);
  }
}

namespace {
void ServerNotice(cltClient& client, std::int32_t textKey) {
  auto* window = handlers::CreatedWindow(client, handlers::kNotifyDialogId);
  if (window == nullptr) return;
  std::u16string text = handlers::Str(GetMessageBoxText(textKey));
  if (text.size() > 259) text.resize(259);
  window->CallText("ShowMsg", handlers::Str(GetMessageBoxText(590)) + u"|" + text);
  window->Show(true);
}
}  // namespace

void cltClient::DoMsg_GAMEMSG_RESPONSE_SERVERNOTICE1(const std::uint8_t*) { ServerNotice(*this, 643); }
void cltClient::DoMsg_GAMEMSG_RESPONSE_SERVERNOTICE2(const std::uint8_t*) { ServerNotice(*this, 933); }
void cltClient::DoMsg_GAMEMSG_RESPONSE_SERVERNOTICE3(const std::uint8_t*) { ServerNotice(*this, 1050); }

void cltClient::DoMsg_GAMEMSG_RESPONSE_PRIVATETRADE_END(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t result = 0;
  if (!reader.ReadI16(4, result)) return;
  if (handlers::Window(*this, kTradeDialogId) == nullptr) return;
  CloseDialog(kTradeDialogId);
  const std::int32_t key = result == 0 ? 501 : result == 2 ? 532 : result == 3 ? 533 : 0;
  if (key != 0) handlers::Line(*this, GetNotifyText(key), 1);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_PRIVATETRADE_DONE(const std::uint8_t*) {
  if (handlers::Window(*this, kTradeDialogId) == nullptr) return;
  handlers::Line(*this, GetNotifyText(513), 1);
  CloseDialog(kTradeDialogId);
}
