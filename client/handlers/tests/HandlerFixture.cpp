#include "client/handlers/tests/HandlerFixture.h"

#include "client/ProcessGlobals.h"
#include "platform/FileSystem.h"
#include "platform/LittleEndian.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "presentation/cltTextMotion.h"
#include "support/NTextManagerA.h"
#include "support/TextTables.h"
#include "ui/manager/cltDUIManager.h"

namespace handlertest {

namespace {

std::intptr_t Procedure(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                        std::intptr_t lParam) {
  return platform::DefaultWindowProcedure(window, message, wParam, lParam);
}

std::string TempFile(const std::string& name) {
  return platform::TempDirectory() + "/vm_handlers_" + std::to_string(platform::CurrentProcessId()) + "_" +
         name;
}

// A table whose keys 1..5999 read as the letter and the key, with some
// entries replaced by templates.
bool LoadTable(int id, char16_t letter, const std::vector<std::pair<int, std::u16string>>& templates) {
  std::u16string text = u"\xFEFF";
  for (int key = 1; key < 6000; ++key) {
    std::u16string value = letter + platform::Utf8ToUtf16(std::to_string(key));
    for (const auto& t : templates)
      if (t.first == key) value = t.second;
    text += platform::Utf8ToUtf16(std::to_string(key)) + u"\t" + value + u"\r\n";
  }
  const std::string path = TempFile(std::to_string(id) + ".ntx");
  platform::WriteWholeFile(path, text.data(), text.size() * 2);
  const bool ok = LoadTextTable(id, platform::Utf8ToUtf16(path));
  platform::RemoveFile(path);
  return ok;
}

}  // namespace

std::u16string U(const std::string& text) { return platform::Utf8ToUtf16(text); }

std::vector<std::string> Notices(const logintest::RecordingFrontEnd& front) {
  std::vector<std::string> out;
  for (const std::string& line : front.lines)
    if (line.rfind("notify:", 0) == 0) out.push_back(line);
  return out;
}

std::vector<std::uint16_t> RecordingClient::SentNumbers() const {
  std::vector<std::uint16_t> out;
  for (const auto& m : sent) out.push_back(platform::le::ReadU16(m.data() + 3));
  return out;
}

void LoadHandlerTexts() {
  // Once per program: a table is not read twice.
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  NTextManagerA::InitShared(10000, 45000, 32);
  ASSERT_TRUE(LoadTable(kTextNotify, u'N',
                        {{41, u"#name# got #exp#"},
                         {128, u"#itemnum1#/#itemnum2#"},
                         {680, u"v=%d"},
                         {989, u"n=%d"},
                         {1174, u"#name# #quest#"},
                         {1350, u"lv #level#"},
                         {1, u"list %s"},
                         {132, u"#itemname1#|#itemname2#|#rank1#>#rank2#"},
                         {234, u"#itemname# x#itemnum#;"},
                         {339, u" up"},
                         {340, u" down"},
                         {341, u"bonus %d"},
                         {391, u"#village# #param#"},
                         {1144, u"left #num#"}}));
  ASSERT_TRUE(LoadTable(kTextMessageBox, u'M',
                        {{182, u"#user# #level# #mentor#"},
                         {189, u"#user# #money#"},
                         {193, u"#account# #char1# #char2# #char3#"},
                         {158, u"need %d have %d"},
                         {294, u"V %s"},
                         {632, u"#minute# min #second# s"}}));
  ASSERT_TRUE(LoadTable(kTextInterface, u'I',
                        {{2783, u"#name# #level#"}, {662, u"#month# #day# #hour# #min# #sec#"}}));
  ASSERT_TRUE(LoadTable(kTextGlobal, u'G', {{40, u"#itemname# #itemnum# #curcraft#/#totalcraft#"}}));
  ASSERT_TRUE(LoadTable(kTextMgr, u'T', {}));
}

std::vector<std::uint8_t> CharEntryBytes(const CharEntry& e) {
  std::vector<std::uint8_t> out(cltClient::kReservedCharSize, 0);
  platform::le::WriteU16(out.data(), e.kind);
  out[3] = e.level;
  platform::le::WriteI32(out.data() + 4, e.life);
  platform::le::WriteI32(out.data() + 12, e.unique);
  platform::le::WriteI16(out.data() + 30, e.map);
  platform::le::WriteI16(out.data() + 32, e.x);
  platform::le::WriteI16(out.data() + 34, e.y);
  platform::le::WriteI16(out.data() + 36, e.orderState);
  platform::le::WriteU32(out.data() + 44, e.flags);
  return out;
}

std::vector<std::uint8_t> WorldSettingsPayload(std::int16_t serviceCode, std::uint32_t flags) {
  std::vector<std::uint8_t> out(68, 0);
  platform::le::WriteI16(out.data(), serviceCode);
  platform::le::WriteI16(out.data() + 2, 9);
  for (int i = 0; i < 7; ++i) platform::le::WriteI32(out.data() + 8 + 4 * i, 100 + i);
  platform::le::WriteU16(out.data() + 36, 2026);
  platform::le::WriteU32(out.data() + 56, flags);
  return out;
}

void HandlerFixture::SetUp() {
  static const bool registered = [] {
    platform::WindowClass wc;
    wc.name = u"HandlerTestWindow";
    wc.procedure = &Procedure;
    return platform::RegisterWindowClass(wc);
  }();
  ASSERT_TRUE(registered);
  LoadHandlerTexts();
  platform::ClearMessageBoxLog();
  g_dwQuitRequestTime = 0;
  window = platform::CreateAppWindow(u"HandlerTestWindow", u"t", 0, 0x00CA0000u, 0, 0, 800, 600);
  ASSERT_NE(window, nullptr);
  client = std::make_unique<RecordingClient>(u"HandlerTestWindow", window, nullptr, 2, kServiceCode);
  ASSERT_TRUE(client->Init());
  pclClient = client.get();
  client->SetLoginFrontEnd(&front);
  client->SetCharLoginPauseMs(0);
  client->SetFrameStamps(now, 16);
  client->SetHeroIdentity(kHeroPersonId, 1, u"Hero", 0);
}

void HandlerFixture::TearDown() {
  pclClient = nullptr;
  client.reset();
  platform::DestroyAppWindow(window);
  g_dwQuitRequestTime = 0;
}

void HandlerFixture::Receive(std::uint16_t number, const std::vector<std::uint8_t>& payload) {
  const std::vector<std::uint8_t> message = logintest::MakeMessage(number, payload);
  client->DoMsg(message.data(), 1);
}

std::vector<std::string> HandlerFixture::Lines() const {
  std::vector<std::string> out;
  if (cltTextMotion* motion = client->GetTextMotion()) {
    for (const auto& line : motion->Lines())
      out.push_back(std::to_string(line.colourKind) + ":" + platform::Utf16ToUtf8(line.text));
  }
  return out;
}

cltHandlerWindow* HandlerFixture::ExistingWindow(int dialogId) const {
  cltDUIManager* manager = client->GetDuiManager();
  return manager != nullptr ? dynamic_cast<cltHandlerWindow*>(manager->GetDialogById(dialogId)) : nullptr;
}

void HandlerFixture::Advance(std::uint32_t ms) {
  now += ms;
  client->SetFrameStamps(now, ms);
}

}  // namespace handlertest
