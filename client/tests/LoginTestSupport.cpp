#include "client/tests/LoginTestSupport.h"

#include <algorithm>
#include <chrono>

#include "net/tests/server/ServerFrameDecoder.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "support/NTextManagerA.h"
#include "support/TextTables.h"

namespace logintest {

Payload& Payload::U8(std::size_t at, std::uint8_t v) {
  bytes_.at(at) = v;
  return *this;
}

Payload& Payload::U16(std::size_t at, std::uint16_t v) {
  bytes_.at(at) = static_cast<std::uint8_t>(v);
  bytes_.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
  return *this;
}

Payload& Payload::I32(std::size_t at, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes_.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
  return *this;
}

Payload& Payload::Text(std::size_t at, const std::u16string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) U16(at + 2 * i, static_cast<std::uint16_t>(text[i]));
  return *this;
}

std::vector<std::uint8_t> LoginResultPayload(const LoginResult& r) {
  Payload p(976);
  p.I32(0, r.result).I32(4, r.account).U16(12, static_cast<std::uint16_t>(r.grade)).I32(14, r.blockKind);
  for (int i = 0; i < 5; ++i) p.I32(18 + 4 * i, r.blockTime[i]);
  p.Text(38, r.blockReason).Text(479, r.hint).Text(735, r.webName).Text(863, r.webText);
  p.Text(943, r.loginKey).U8(975, r.loginKind);
  return p.Bytes();
}

std::vector<std::uint8_t> WorldRecord(const World& w) {
  Payload p(224);
  p.U16(0, 1).Text(34, w.key).Text(98, w.key).I32(140, w.id).Text(144, w.address).U16(176, w.port);
  p.U8(209, w.listing).U16(214, w.kind);
  return p.Bytes();
}

std::vector<std::uint8_t> WorldListPayload(const std::vector<World>& worlds) {
  std::vector<std::uint8_t> out = {static_cast<std::uint8_t>(worlds.size()),
                                   static_cast<std::uint8_t>(worlds.size() >> 8)};
  for (const World& w : worlds) {
    const std::vector<std::uint8_t> record = WorldRecord(w);
    out.insert(out.end(), record.begin(), record.end());
  }
  return out;
}

std::vector<std::uint8_t> MakeMessage(std::uint16_t number, const std::vector<std::uint8_t>& payload) {
  return nettest::ServerFrameDecoder::MakeFrame(number, payload);
}

bool ScriptedLoginServer::SendNotice(const std::u16string& text) {
  Payload p(2 * text.size() + 2);
  p.Text(0, text);
  return SendMessage(1001, p.Bytes());
}

bool ScriptedPeer::ReceiveNumber(std::uint16_t number, nettest::DecodedMessage& out,
                                 std::uint32_t timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    if (!ReceiveMessage(out, static_cast<std::uint32_t>(left.count()))) return false;
    if (out.number == number) return true;
  }
}

bool ScriptedGameServer::ReceiveOrder(std::uint32_t timeoutMs) {
  nettest::DecodedMessage message;
  if (!ReceiveNumber(kOrderMessage, message, timeoutMs)) return false;
  orders.push_back(message.payload);
  return true;
}

namespace {
std::string U8(const std::u16string& text) { return platform::Utf16ToUtf8(text); }
}  // namespace

void RecordingFrontEnd::SetLoginStatus(const std::u16string& text) { lines.push_back("status:" + U8(text)); }
void RecordingFrontEnd::HideLoginWindow() { lines.push_back("hide-login"); }
void RecordingFrontEnd::ClearLoginPending() { lines.push_back("clear-pending"); }
void RecordingFrontEnd::ShowServerNotice(const std::u16string& text) {
  lines.push_back("notice:" + U8(text));
}
void RecordingFrontEnd::ShowNotifyMsg(const std::u16string& title, const std::u16string& text) {
  lines.push_back("notify:" + U8(title) + "|" + U8(text));
}
void RecordingFrontEnd::ShowMsgBox(const std::u16string& title, const std::u16string& text,
                                   std::int32_t kind) {
  lines.push_back("msgbox:" + U8(title) + "|" + U8(text) + "|" + std::to_string(kind));
}
void RecordingFrontEnd::AddNoticeLine(const std::u16string& text, std::int32_t colourKind) {
  lines.push_back("line:" + U8(text) + "|" + std::to_string(colourKind));
}
void RecordingFrontEnd::PlaySound(std::int32_t effect) { lines.push_back("sound:" + std::to_string(effect)); }
void RecordingFrontEnd::OpenServiceWebPage(std::int32_t kind) {
  lines.push_back("web:" + std::to_string(kind));
}
void RecordingFrontEnd::MarkWorldListChanged() { lines.push_back("worlds-changed"); }
void RecordingFrontEnd::EnterChosenWorldNow() { lines.push_back("enter-now"); }
bool RecordingFrontEnd::OpenWorldList() {
  if (!worldListExists || worldListShown) return false;
  worldListShown = true;
  lines.push_back("open-worlds");
  return true;
}
void RecordingFrontEnd::HideWorldList() {
  if (worldListExists && worldListShown) {
    worldListShown = false;
    lines.push_back("hide-worlds");
  }
}
void RecordingFrontEnd::ShowQueuePosition(std::int32_t position, std::uint32_t frameTime) {
  lines.push_back("queue:" + std::to_string(position) + "@" + std::to_string(frameTime));
}
void RecordingFrontEnd::CloseQueueWindow() { lines.push_back("close-queue"); }
void RecordingFrontEnd::OpenSecondPassRegist() { lines.push_back("open-143"); }
void RecordingFrontEnd::OpenSecondPassConfirm(const std::u16string& hint) {
  lines.push_back("open-142:" + U8(hint));
}
void RecordingFrontEnd::CloseSecondPassWindows() { lines.push_back("close-142-143"); }
void RecordingFrontEnd::CloseSecurityCard() { lines.push_back("close-card"); }
void RecordingFrontEnd::ShowSecurityCardCells(std::int32_t first, std::int32_t second, std::int32_t third) {
  lines.push_back("card-cells:" + std::to_string(first) + "," + std::to_string(second) + "," +
                  std::to_string(third));
}
void RecordingFrontEnd::SecurityCardBackToLogin() { lines.push_back("card-back"); }
bool RecordingFrontEnd::OpenCharacterSelect() {
  if (charSelectShown) return false;
  charSelectShown = true;
  lines.push_back("open-chars");
  return true;
}
void RecordingFrontEnd::ResetForLoginScreen() { lines.push_back("reset-windows"); }
std::int32_t RecordingFrontEnd::TakeLoginDialogState() {
  const std::int32_t state = loginDialogState;
  if (state == 1) loginDialogState = 0;
  return state;
}
void RecordingFrontEnd::ShowLoginMessage(const std::u16string* text, bool floating) {
  loginShown = true;
  lines.push_back("login:" + (text != nullptr ? U8(*text) : std::string()) + (floating ? "|float" : ""));
}
void RecordingFrontEnd::PressLogin(const std::u16string& account, const std::u16string& password,
                                   std::uint8_t code) {
  loginRecord.account = account;
  loginRecord.password = password;
  loginRecord.providerCode = code;
  loginDialogState = 1;
}

std::vector<std::string> RecordingFrontEnd::Take() {
  std::vector<std::string> out;
  out.swap(lines);
  return out;
}

bool RecordingFrontEnd::Has(const std::string& line) const {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

namespace {

std::string TempFile(const std::string& name) {
  return platform::TempDirectory() + "/vm_login_" + std::to_string(platform::CurrentProcessId()) + "_" + name;
}

void WriteUtf16(const std::string& path, const std::u16string& text) {
  const std::u16string marked = u"\xFEFF" + text;
  platform::WriteWholeFile(path, marked.data(), marked.size() * 2);
}

std::u16string Entries(char16_t letter, std::initializer_list<int> keys) {
  std::u16string out;
  for (int key : keys) {
    const std::u16string k = platform::Utf8ToUtf16(std::to_string(key));
    out += k + u"\t" + letter + k + u"\r\n";
  }
  return out;
}

}  // namespace

void LoadLoginTexts() {
  static const bool loaded = [] {
    NTextManagerA::InitShared(10000, 45000, 32);
    const std::string notify = TempFile("notify.ntx");
    WriteUtf16(notify, Entries(u'N', {184, 185, 186, 187, 200, 202, 203, 204, 379, 383, 649, 675}) +
                           u"9\tversion %d\r\n201\twait %d s\r\n");
    const std::string box = TempFile("box.ntx");
    WriteUtf16(box, Entries(u'M', {206, 207, 210, 211, 212, 333,  334,  335,  337,  338, 339,
                                   340, 575, 576, 578, 219, 839,  841,  590,  591,  704, 705,
                                   706, 726, 727, 728, 729, 1151, 1152, 1153, 1154, 1155}) +
                        u"208\t until #year#/#month#/#day# #hour#:#min#\r\n"
                        u"209\t for %s\r\n"
                        u"213\terror %d\r\n"
                        u"218\tsaved %s|%s %d\r\n");
    const std::string iface = TempFile("iface.ntx");
    WriteUtf16(iface, Entries(u'I', {977, 2697, 2700, 2710, 2996}));
    const bool ok = LoadTextTable(kTextNotify, platform::Utf8ToUtf16(notify)) &&
                    LoadTextTable(kTextMessageBox, platform::Utf8ToUtf16(box)) &&
                    LoadTextTable(kTextInterface, platform::Utf8ToUtf16(iface));
    platform::RemoveFile(notify);
    platform::RemoveFile(box);
    platform::RemoveFile(iface);
    return ok;
  }();
  (void)loaded;
}

std::string WriteServerTable(const std::string& primary, const std::string& alternative) {
  static int counter = 0;
  const std::string path = TempFile("ServerIP_" + std::to_string(++counter) + ".ndt");
  WriteUtf16(path, u"Server addresses\r\n<data>\r\nPrimary\tAlternative\r\n" +
                       platform::Utf8ToUtf16(primary) + u"\t" + platform::Utf8ToUtf16(alternative) + u"\r\n");
  return path;
}

}  // namespace logintest
