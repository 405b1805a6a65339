#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/manager/cltDUIManager.h"
#include "ui/manager/cltDialogBase.h"
#include "ui/services/IMsgBoxHost.h"
#include "ui/services/IMsgBoxWindow.h"
#include "ui/services/cltMsgBoxRequest.h"
#include "ui/services/cltMsgBoxState.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/IDUIClient.h"

namespace {

struct Answer {
  bool ok;
  std::int16_t kind;
  std::vector<std::uint8_t> data;
};

class AskingDialog : public cltDialogBase {
 public:
  AskingDialog(int id, int kind = 0) {
    m_nID = id;
    m_nKind = kind;
  }
  void OnMsgBoxResult(bool ok, std::int16_t kind, const std::uint8_t* data, std::int16_t length) override {
    answers.push_back(
        {ok, kind, data ? std::vector<std::uint8_t>(data, data + length) : std::vector<std::uint8_t>()});
    EXPECT_EQ(data == nullptr, length == 0);
  }
  std::vector<Answer> answers;
};

// The surroundings of the box: dialogs by id, remembered answers, system
// actions and closing, all recorded.
class Host : public IMsgBoxHost {
 public:
  CDUIDialog* FindDialog(int dialogId) override { return manager.GetDialogById(dialogId); }
  bool GetRememberedAnswer(int index) override { return manager.GetRememberedAnswer(index); }
  void SetRememberedAnswer(int index, bool value) override {
    manager.SetRememberedAnswer(index, value ? 1 : 0);
  }
  void RunSystemAction(std::int32_t code, const std::uint8_t* data, std::int16_t length) override {
    actions.push_back({code, std::vector<std::uint8_t>(data, data + length)});
  }
  void RunSystemCancel(std::int32_t code, const std::uint8_t*, std::int16_t) override {
    cancels.push_back(code);
  }
  void CloseMsgBox() override { ++closes; }

  cltDUIManager manager;
  std::vector<std::pair<std::int32_t, std::vector<std::uint8_t>>> actions;
  std::vector<std::int32_t> cancels;
  int closes = 0;
};

}  // namespace

TEST(MsgBoxRequest, SetCutsTextsAndFindsTheOwnerId) {
  AskingDialog parent(40);
  AskingDialog child(0, kDUIDialogChild);
  child.m_pParent = &parent;
  AskingDialog orphan(77, kDUIDialogChild);
  orphan.m_pParent = nullptr;

  struct Case {
    cltDialogBase* owner;
    int titleLength;
    int textLength;
    int ownerId;
    int titleKept;
    int textKept;
  } cases[] = {
      {&parent, 127, 511, 40, 127, 511},
      {&child, 128, 512, 40, 127, 511},
      {&orphan, 0, 3, 0, 0, 3},
      {nullptr, 300, 1000, 0, 127, 511},
  };
  for (const Case& c : cases) {
    cltMsgBoxRequest request;
    const std::u16string title(c.titleLength, u't');
    const std::u16string text(c.textLength, u'x');
    request.Set(c.owner, title.c_str(), text.c_str(), 1, 7, -1, true);
    EXPECT_EQ(request.m_pOwner, c.owner);
    EXPECT_EQ(request.m_nOwnerId, c.ownerId);
    EXPECT_EQ(std::u16string(request.m_szTitle).size(), static_cast<std::size_t>(c.titleKept));
    EXPECT_EQ(std::u16string(request.m_szText).size(), static_cast<std::size_t>(c.textKept));
    EXPECT_EQ(request.m_nButtonStyle, 1);
    EXPECT_EQ(request.m_nKind, 7);
    EXPECT_TRUE(request.m_bHouseStyle);
  }
  cltMsgBoxRequest request;
  request.Set(nullptr, u"a", u"b", 0, 0, 0, false);
  request.Set(nullptr, nullptr, nullptr, 0, 0, 0, false);  // null texts keep the old ones
  EXPECT_EQ(std::u16string(request.m_szTitle), u"a");
  EXPECT_EQ(std::u16string(request.m_szText), u"b");
}

TEST(MsgBoxState, OwnerAnswersAndContextBytes) {
  Host host;
  AskingDialog owner(12);
  host.manager.SetDialog(12, &owner);
  cltMsgBoxState box(&host);

  struct Case {
    int length;
    bool passData;
    MsgBoxButton button;
    bool ok;
    std::size_t returned;
  } cases[] = {
      {1023, true, MsgBoxButton::First, true, 1023}, {1024, true, MsgBoxButton::First, true, 0},
      {0, true, MsgBoxButton::Second, false, 0},     {-5, true, MsgBoxButton::Close, false, 0},
      {8, false, MsgBoxButton::First, true, 0},
  };
  std::vector<std::uint8_t> data(2000);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7);
  for (const Case& c : cases) {
    cltMsgBoxRequest request;
    request.Set(&owner, u"T", u"Q", 1, 3, -1, false);
    EXPECT_FALSE(
        box.SetRequest(request, c.passData ? data.data() : nullptr, static_cast<std::int16_t>(c.length), 0));
    box.Answer(c.button, false);
    ASSERT_FALSE(owner.answers.empty());
    const Answer& a = owner.answers.back();
    EXPECT_EQ(a.ok, c.ok);
    EXPECT_EQ(a.kind, 3);
    ASSERT_EQ(a.data.size(), c.returned);
    for (std::size_t i = 0; i < a.data.size(); ++i) ASSERT_EQ(a.data[i], data[i]);
  }
  EXPECT_EQ(owner.answers.size(), 5u);
  EXPECT_EQ(host.closes, 5);
}

TEST(MsgBoxState, ClosedOwnersGetNoAnswer) {
  Host host;
  AskingDialog parent(40);
  AskingDialog child(0, kDUIDialogChild);
  child.m_pParent = &parent;
  parent.m_Children.Add(&child);
  AskingDialog other(41);
  host.manager.SetDialog(40, &parent);
  host.manager.SetDialog(41, &other);
  cltMsgBoxState box(&host);

  cltMsgBoxRequest request;
  request.Set(&child, nullptr, u"?", 1, 1, -1, false);
  box.SetRequest(request, nullptr, 0, 0);
  box.Answer(MsgBoxButton::First, false);
  EXPECT_EQ(child.answers.size(), 1u);  // the child, through its parent's slot

  box.SetRequest(request, nullptr, 0, 0);
  host.manager.ClearDialog(40);  // the parent closed while the question was open
  box.Answer(MsgBoxButton::First, false);
  EXPECT_EQ(child.answers.size(), 1u);

  request.Set(&other, nullptr, u"?", 1, 1, -1, false);
  box.SetRequest(request, nullptr, 0, 0);
  host.manager.ClearDialog(41);
  box.Answer(MsgBoxButton::First, false);
  EXPECT_TRUE(other.answers.empty());
  EXPECT_EQ(host.closes, 3);  // the box closes in every case

  // Two requests in a row: only the second is answered.
  host.manager.SetDialog(41, &other);
  AskingDialog first(42);
  host.manager.SetDialog(42, &first);
  request.Set(&first, nullptr, u"1", 1, 1, -1, false);
  box.SetRequest(request, nullptr, 0, 0);
  request.Set(&other, nullptr, u"2", 1, 2, -1, false);
  box.SetRequest(request, nullptr, 0, 0);
  box.Answer(MsgBoxButton::First, false);
  EXPECT_TRUE(first.answers.empty());
  ASSERT_EQ(other.answers.size(), 1u);
  EXPECT_EQ(other.answers[0].kind, 2);
}

TEST(MsgBoxState, RememberedAnswers) {
  Host host;
  AskingDialog owner(12);
  host.manager.SetDialog(12, &owner);
  cltMsgBoxState box(&host);
  cltMsgBoxRequest request;

  // Kind 7 never shows the check box nor writes the answers.
  request.Set(&owner, nullptr, u"?", 1, 7, 0, false);
  EXPECT_FALSE(box.SetRequest(request, nullptr, 0, 0));
  EXPECT_FALSE(box.ShowsRememberCheck());
  box.Answer(MsgBoxButton::First, true);
  EXPECT_FALSE(host.manager.GetRememberedAnswer(0));

  request.Set(&owner, nullptr, u"?", 1, 5, 0, false);
  EXPECT_FALSE(box.SetRequest(request, nullptr, 0, 0));
  EXPECT_TRUE(box.ShowsRememberCheck());
  EXPECT_FALSE(box.RememberCheckInitial());
  box.Answer(MsgBoxButton::First, true);
  // The tick is remembered for index 0 only.
  EXPECT_TRUE(host.manager.GetRememberedAnswer(0));
  EXPECT_FALSE(host.manager.GetRememberedAnswer(1));
  EXPECT_FALSE(host.manager.GetRememberedAnswer(2));
  EXPECT_EQ(owner.answers.size(), 2u);

  // Later index-0 questions of kinds 5 and 11 answer themselves with the
  // first button; those of index 1 and 2 are still shown, and a kind-11
  // system request of another index runs no action unseen.
  struct Case {
    std::int16_t kind;
    int index;
    std::int32_t code;
    bool autoAnswered;
  } cases[] = {{5, 0, 0, true},   {11, 0, 9, true},  {5, 1, 0, false}, {5, 2, 0, false},
               {11, 2, 8, false}, {5, -1, 0, false}, {7, 0, 0, false}, {5, 3, 0, false}};
  for (const Case& c : cases) {
    request.Set(&owner, nullptr, u"?", 1, c.kind, c.index, false);
    const std::size_t before = owner.answers.size() + host.actions.size();
    EXPECT_EQ(box.SetRequest(request, nullptr, 0, c.code), c.autoAnswered) << c.kind << "/" << c.index;
    EXPECT_EQ(owner.answers.size() + host.actions.size(), before + (c.autoAnswered ? 1 : 0));
    if (c.kind == 5 && (c.index == 1 || c.index == 2)) {
      EXPECT_TRUE(box.ShowsRememberCheck());
      EXPECT_FALSE(box.RememberCheckInitial());
    }
  }
  EXPECT_EQ(host.actions.size(), 1u);
  EXPECT_EQ(host.actions[0].first, 9);
  EXPECT_TRUE(owner.answers.back().ok);
}

TEST(MsgBoxState, SystemRequests) {
  Host host;
  cltMsgBoxState box(&host);
  cltMsgBoxRequest request;
  request.Set(nullptr, nullptr, u"!", 1, 11, 0, false);
  const std::uint8_t bytes[] = {1, 2, 3};
  box.SetRequest(request, bytes, 3, 10);
  box.Answer(MsgBoxButton::Second, true);
  EXPECT_EQ(host.cancels, std::vector<std::int32_t>{10});
  // Kind 11 writes the check box into its own index only.
  EXPECT_TRUE(host.manager.GetRememberedAnswer(0));
  EXPECT_FALSE(host.manager.GetRememberedAnswer(2));
  host.manager.SetRememberedAnswers(0);
  box.SetRequest(request, bytes, 3, 10);
  box.Answer(MsgBoxButton::First, false);
  ASSERT_EQ(host.actions.size(), 1u);
  EXPECT_EQ(host.actions[0].second, (std::vector<std::uint8_t>{1, 2, 3}));
  box.SetRequest(request, bytes, 3, 10);
  box.Answer(MsgBoxButton::Close, false);
  EXPECT_EQ(host.actions.size(), 1u);
  EXPECT_EQ(host.cancels.size(), 1u);
  EXPECT_EQ(host.closes, 3);
}

namespace {

class MsgBoxWindow : public cltDialogBase, public IMsgBoxWindow {
 public:
  void SetRequest(const cltMsgBoxRequest& request, const void*, std::int16_t length,
                  std::int32_t code) override {
    shown.push_back(std::u16string(request.m_szText));
    lastLength = length;
    lastCode = code;
  }
  std::vector<std::u16string> shown;
  int lastLength = -1;
  int lastCode = -1;
};

// A client that creates the message box on demand, or fails to.
class BoxClient : public IDUIClient {
 public:
  CDUIDialog* GetDialog(int id) override { return id == 1 ? box.get() : nullptr; }
  void CreateDialog(int id, int sub) override {
    creations.push_back({id, sub});
    if (canCreate) box = std::make_unique<MsgBoxWindow>();
  }
  void SetMousePosition(int, int) override {}
  int CursorHook(int*, int*) override { return 0; }
  bool IsFullScreen() const override { return false; }
  void RepositionWebBrowser() override {}
  bool ImeMsgProc(std::uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
  void OnDialogClosed(int) override {}
  const char16_t* GetLanguageCode() const override { return u"ENG"; }

  std::unique_ptr<MsgBoxWindow> box;
  std::vector<std::pair<int, int>> creations;
  bool canCreate = true;
};

}  // namespace

TEST(ShowMsgBox, ReachesTheMessageBoxWindow) {
  BoxClient client;
  IDUIClient* saved = DUIServices::s_pClient;
  DUIServices::s_pClient = &client;
  cltDUIManager manager;
  AskingDialog owner(12);
  cltMsgBoxRequest request;

  request.Set(nullptr, nullptr, u"nobody", 1, 1, -1, false);
  manager.ShowMsgBox(&request, nullptr, 0, 0);  // no owner and no system code
  manager.ShowMsgBox(nullptr, nullptr, 0, 1);
  EXPECT_TRUE(client.creations.empty());

  client.canCreate = false;
  manager.ShowMsgBox(&request, nullptr, 0, 1);  // the box cannot be made: dropped
  EXPECT_EQ(client.creations.size(), 1u);
  EXPECT_EQ(client.creations[0], (std::pair<int, int>{1, 0}));

  client.canCreate = true;
  manager.ShowMsgBox(&request, nullptr, 0, 1);
  request.Set(&owner, nullptr, u"owned", 1, 1, -1, false);
  const std::uint8_t data[4] = {};
  manager.ShowMsgBox(&request, data, 4, 0);
  ASSERT_TRUE(client.box);
  EXPECT_EQ(client.box->shown, (std::vector<std::u16string>{u"nobody", u"owned"}));
  EXPECT_EQ(client.box->lastLength, 4);
  EXPECT_EQ(client.creations.size(), 2u);  // created once, then reused
  DUIServices::s_pClient = saved;
}
