#include "launcher/app/PatchVersionGetterHandler_Impl.h"

#include <cstring>

#include "launcher/app/CPatchLauncherApp.h"
#include "launcher/app/CPatchLauncherDlg.h"
#include "launcher/patch/NPatchCore.h"
#include "net/ITZSendScrambler.h"
#include "net/ITZSession.h"
#include "net/cltMsg.h"
#include "platform/LittleEndian.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "support/SafeFormat.h"
#include "support/WideFormat.h"

namespace {

// An 8-bit text field of at most `size` bytes inside the message (empty when
// the message ends before it).
std::string TextField(const std::uint8_t* message, std::size_t offset, std::size_t size) {
  const std::size_t length = cltMsg::LengthOf(message);
  if (offset >= length) return {};
  const std::size_t available = std::min(size, length - offset);
  const char* start = reinterpret_cast<const char*>(message + offset);
  const void* end = std::memchr(start, 0, available);
  return std::string(start, end ? static_cast<const char*>(end) - start : available);
}

// The versions of an answer of at least `least` bytes into `out`; the count,
// or -1 when the message is shorter or does not hold what its count claims.
std::int32_t ReadVersions(const std::uint8_t* message, std::size_t least, std::int32_t* out,
                          std::int32_t room) {
  const std::size_t length = cltMsg::LengthOf(message);
  if (length < 9 || length < least) return -1;
  const std::int32_t count = platform::le::ReadI32(message + 5);
  if (count < 0 || count > room || 9 + 4 * static_cast<std::size_t>(count) > length) return -1;
  for (std::int32_t i = 0; i < count; ++i) out[i] = platform::le::ReadI32(message + 9 + 4 * i);
  return count;
}

std::unique_ptr<cltMsg> MakeRequest(std::uint16_t number, std::int32_t value) {
  auto message = std::unique_ptr<cltMsg>(new (std::nothrow) cltMsg());
  if (!message) return nullptr;
  message->InitWithInt(number, value);
  return message;
}

}  // namespace

PatchVersionGetterHandler_Impl::PatchVersionGetterHandler_Impl(CPatchLauncherApp& app) : app_(app) {}

std::unique_ptr<cltMsg> PatchVersionGetterHandler_Impl::MakeVersionRequest(std::int32_t number) {
  return MakeRequest(kVersionRequest, number);
}

std::unique_ptr<cltMsg> PatchVersionGetterHandler_Impl::MakeReserveRequest(std::int32_t number) {
  return MakeRequest(kReserveRequest, number);
}

std::u16string PatchVersionGetterHandler_Impl::BaseUrl(const std::uint8_t* message) {
  const std::u16string host = platform::AnsiToUtf16(TextField(message, kHostOffset, kTextBytes));
  const std::u16string path = platform::AnsiToUtf16(TextField(message, kPathOffset, kTextBytes));
  return u"http://" + host.substr(0, kTextBytes) + path.substr(0, kTextBytes) + u"NPatch";
}

std::int32_t PatchVersionGetterHandler_Impl::OnVersionAnswer(const std::uint8_t* message, NPatchInfo* info) {
  if (message == nullptr || info == nullptr) return 0;
  const std::size_t length = cltMsg::LengthOf(message);
  LauncherConfig& config = app_.Config();
  const int set = (length > kTestFlagOffset && message[kTestFlagOffset] == 1) ? LauncherConfig::kTest
                                                                              : LauncherConfig::kLive;
  for (int kind = 0; kind < LauncherConfig::kWebKinds; ++kind) {
    std::memcpy(config.currentWebAddresses[kind], config.webAddresses[kind][set],
                sizeof config.currentWebAddresses[kind]);
  }
  if (CPatchLauncherDlg* window = app_.MainWindow()) window->NavigatePanes();
  const std::int32_t count = ReadVersions(message, kVersionAnswerSize, info->anListVersion, kMaxVersions);
  if (count < 0) {
    // A malformed answer starts nothing: no pending versions, and the query
    // fails.
    info->nListCount = 0;
    if (NPatchVersionGetter* getter = Getter()) getter->RefuseAnswer();
    return 0;
  }
  info->nListCount = count;
  app_.CompletePatchInfo(BaseUrl(message), info, app_.State().downloadFolder, app_.State().path);
  const std::size_t next = 9 + 4 * static_cast<std::size_t>(count);
  if (next + 4 > length) return 0;
  return platform::le::ReadI32(message + next);
}

void PatchVersionGetterHandler_Impl::OnReserveAnswer(const std::uint8_t* message, NPatchInfo* info) {
  if (message == nullptr || info == nullptr) return;
  const std::int32_t count =
      ReadVersions(message, kReserveAnswerSize, info->anReserveListVersion, NPatchInfo::kMaxReserveVersions);
  info->nReserveListCount = count < 0 ? 0 : count;
  if (count < 0) {
    if (NPatchVersionGetter* getter = Getter()) getter->RefuseAnswer();
  }
}

void PatchVersionGetterHandler_Impl::OnMessage(const std::uint8_t* message) {
  if (message == nullptr || cltMsg::NumberOf(message) != kGreeting) return;
  if (cltMsg::LengthOf(message) < 10) return;
  NPatchVersionGetter* getter = Getter();
  if (getter == nullptr) return;
  if (ITZSession* session = getter->Session()) session->Scrambler()->SetSeeds(message[7], message[9]);
  getter->SetGreetingReceived();
  getter->WriteLog("Greeting");
}

void PatchVersionGetterHandler_Impl::OnNotify(std::int32_t kind, std::int32_t number, std::int32_t) {
  switch (kind) {
    case 0:
      OnConnecting(number);
      break;
    case 1:
      OnFailed();
      break;
    case 2:
      OnConnected();
      break;
    case 3:
    case 4:
      OnFailed();
      break;
    default:
      break;
  }
}

std::u16string PatchVersionGetterHandler_Impl::ConnectingText(const char16_t* text35,
                                                              std::int32_t halfSeconds) {
  std::u16string text = text35;
  if (text.size() > 256) text.resize(256);
  for (std::int32_t i = 0; i < halfSeconds && text.size() < 256; ++i) text += u'.';
  return text;
}

void PatchVersionGetterHandler_Impl::OnConnecting(std::int32_t halfSeconds) {
  CPatchLauncherDlg* window = app_.MainWindow();
  if (window == nullptr) return;
  const char16_t* text = app_.GetTextByNumber(35);
  // The status line gets the dots, the tray tip the plain text.
  window->ShowStatus(ConnectingText(text, halfSeconds), false);
  window->SetTrayTip(text);
}

void PatchVersionGetterHandler_Impl::OnFailed() {
  CPatchLauncherDlg* window = app_.MainWindow();
  const char16_t* text = app_.GetTextByNumber(26);
  platform::ShowMessageBox(window ? window->Port().Handle() : nullptr, text, u"Error",
                           platform::mb::IconInformation);
  if (window != nullptr) window->ShowStatus(text);
}

void PatchVersionGetterHandler_Impl::OnConnected() {
  CPatchLauncherDlg* window = app_.MainWindow();
  if (window == nullptr || window->GetLayout() != CPatchLauncherDlg::Layout::kChn) return;
  std::int32_t version = -1;
  if (NPatchCore* core = NPatchCore::GetInstance()) version = core->GetNewVersion();
  if (version == -1) version = app_.State().version;
  char16_t text[511];
  SafeFormat(text, 511, app_.GetTextByNumber(80), {version});
  window->Port().SetLabel(CPatchLauncherDlg::kStatusLine + 3, text);
}
