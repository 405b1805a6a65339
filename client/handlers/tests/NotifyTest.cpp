// The general notice (270): the ranges, the diagnostic box, the chat
// notices, guild craft progress and the item list.
#include "client/handlers/tests/HandlerFixture.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/item/cltItemInfo.h"
#include "game/item/cltItemManager.h"
#include "game/villages/cltGuildManager.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "presentation/cltTextMotion.h"

namespace handlertest {
namespace {

using L = std::vector<std::string>;
constexpr int kChatDialog = 4;
constexpr std::uint16_t kNotify = 270;
constexpr std::size_t kNotifySize = 28;

class NotifyTest : public HandlerFixture {
 protected:
  void Notify(std::int32_t kind, std::initializer_list<std::int32_t> values, std::size_t size = kNotifySize) {
    Bytes p(size);
    p.I32(0, kind);
    std::size_t at = 4;
    for (std::int32_t v : values) {
      p.I32(at, v);
      at += 4;
    }
    client->GetTextMotion()->Clear();
    client->sounds.clear();
    platform::ClearMessageBoxLog();
    Receive(kNotify, p.Get());
  }
  cltHandlerWindow* Chat() {
    client->GetDialog(kChatDialog);
    return ExistingWindow(kChatDialog);
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> out;
    for (const auto& box : platform::MessageBoxLog())
      out.push_back(platform::Utf16ToUtf8(box.caption) + "|" + platform::Utf16ToUtf8(box.text));
    return out;
  }
};

TEST_F(NotifyTest, UnhandledKindsShowTheDiagnosticBox) {
  const struct {
    std::int32_t kind;
    std::vector<std::int32_t> sounds;
  } cases[] = {{999, {}}, {1019, {3}}, {30002, {}}, {31000, {4}}, {31036, {4}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Notify(c.kind, {});
    EXPECT_EQ(BoxTexts(),
              L{"cltClient::DoMsg_GAMEMSG_RESPONSE_NOTIFY|notify msg : " + std::to_string(c.kind)});
    EXPECT_EQ(client->sounds, c.sounds);
    EXPECT_EQ(Lines(), L{});
  }
}

TEST_F(NotifyTest, FixedTextsByKind) {
  const struct {
    std::int32_t kind;
    std::int32_t value0;
    std::string line;
    std::vector<std::int32_t> sounds;
  } cases[] = {
      {101, 0, "1:G2", {}},     {103, 1, "1:G4", {}},     {103, 2, "1:N50", {}},     {109, 4, "1:N977", {}},
      {110, 110, "1:N408", {}}, {1001, 0, "1:G7", {3}},   {1008, 0, "1:G14", {3}},   {1009, 0, "1:G15", {3}},
      {1010, 0, "1:G15", {3}},  {1021, 0, "1:G15", {3}},  {1012, 0, "0:N505", {3}},  {1018, 0, "0:N511", {3}},
      {1020, 0, "0:N535", {3}}, {1055, 0, "0:N459", {3}}, {31045, 0, "0:N338", {4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Notify(c.kind, {c.value0});
    EXPECT_EQ(Lines(), L{c.line});
    EXPECT_EQ(client->sounds, c.sounds);
  }
}

TEST_F(NotifyTest, KindsThatEndEarlyPlayNothing) {
  Notify(104, {1, 9});
  EXPECT_EQ(Lines(), L{});
  Notify(104, {1, 3});
  EXPECT_EQ(Lines(), L{});
  Notify(1023, {0});
  EXPECT_EQ(Lines(), L{});
  EXPECT_TRUE(client->sounds.empty());
  // 1039 without -91 shows nothing but still plays sound 3.
  Notify(1039, {-90});
  EXPECT_EQ(Lines(), L{});
  EXPECT_EQ(client->sounds, std::vector<std::int32_t>{3});
}

TEST_F(NotifyTest, ChatNoticesAboveTheRange) {
  auto* chat = Chat();
  ASSERT_NE(chat, nullptr);
  Bytes p(kNotifySize + 48);
  p.I32(0, 50001).Text(8, u"Ann");
  client->GetTextMotion()->Clear();
  Receive(kNotify, p.Get());
  EXPECT_TRUE(chat->HasCall("AddChatText 7 0 N326|N368"));
  EXPECT_EQ(Lines(), L{"2:N368"});
  // Beyond 50005 and an item that does not exist: the diagnostic text goes
  // to the chat and no line is shown.
  for (std::int32_t kind : {50006, 50002}) {
    SCOPED_TRACE(kind);
    p.I32(0, kind).I32(4, 29999);
    client->GetTextMotion()->Clear();
    Receive(kNotify, p.Get());
    EXPECT_TRUE(chat->HasCall("AddChatText 7 0 N326|notify msg : " + std::to_string(kind)));
    EXPECT_EQ(Lines(), L{});
  }
}

TEST_F(NotifyTest, GuildCraftProgressUsesTheGuildsTotal) {
  auto* chat = Chat();
  ASSERT_NE(chat, nullptr);
  cltItemInfo* info = client->pclItemManager->GetItemInfo(901);
  ASSERT_NE(info, nullptr);
  info->craft.craftWork = 10;
  info->craftUnit = 2;
  cltGuildInfo* guild = client->pclGuildManager->AddGuildInfo(3);
  guild->craftItem.unique = 901;
  guild->craftItem.count = 4;
  guild->craftTotal = 500;
  Notify(31012, {3, 120});
  EXPECT_TRUE(chat->HasCall("AddCraftProgress 4 380 500"));
  EXPECT_EQ(client->sounds, std::vector<std::int32_t>{4});
  // Without the guild total the work is work x (count / pieces per action).
  guild->craftTotal = 0;
  Notify(31012, {3, 5});
  EXPECT_TRUE(chat->HasCall("AddCraftProgress 4 15 20"));
  // No pieces per action: nothing is shown, sound 4 still plays.
  info->craftUnit = 0;
  const std::size_t calls = chat->Calls().size();
  Notify(31012, {3, 5});
  EXPECT_EQ(chat->Calls().size(), calls);
  EXPECT_EQ(client->sounds, std::vector<std::int32_t>{4});
  // An unknown guild ends early.
  Notify(31012, {4, 5});
  EXPECT_TRUE(client->sounds.empty());
}

TEST_F(NotifyTest, ItemListWalksOnlyTheCarriedPairs) {
  Notify(31037, {3, 0, 5, 11, 0, 0, 0}, 8 + 3 * 8);
  EXPECT_EQ(Lines(), L{"0:N2"});
  EXPECT_EQ(client->sounds, std::vector<std::int32_t>{4});
  // A count far beyond the message reads only the pairs it carries.
  Notify(31037, {1000000, 901, 2});
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0].rfind("0:list ", 0), 0u);
  EXPECT_NE(Lines()[0].find("x2;"), std::string::npos);
}

TEST_F(NotifyTest, ReturnCodeKindPassesTheCode) {
  Notify(108, {9});
  EXPECT_EQ(Lines(), L{"0:N100"});
  EXPECT_TRUE(client->sounds.empty());
}

}  // namespace
}  // namespace handlertest
