// Faults reported in real message boxes: a helper thread finds the box by
// its title, reads its text and presses OK.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "net/ITZSendScrambler.h"
#include "net/cltMsg.h"
#include "net/cltMsgDispatchTable.h"

namespace {

struct Owner {
  int first = 0, second = 0;
  void First(const std::uint8_t*) { ++first; }
  void Second(const std::uint8_t*) { ++second; }
};

// Answers the next box titled `title` and hands back its text.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(const wchar_t* title) : title_(title), thread_([this] { Run(); }) {}
  ~BoxAnswerer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  std::wstring Text() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return text_;
  }

 private:
  void Run() {
    for (int i = 0; i < 1000 && !stop_; ++i) {
      HWND box = ::FindWindowW(nullptr, title_);
      if (box != nullptr) {
        wchar_t text[512] = {};
        ::GetDlgItemTextW(box, 0xFFFF, text, 512);
        text_ = text;
        ::PostMessageW(box, WM_COMMAND, IDOK, 0);
        return;
      }
      ::Sleep(10);
    }
  }
  const wchar_t* title_;
  std::atomic<bool> stop_{false};
  std::wstring text_;
  std::thread thread_;
};

TEST(cltMsgRefusalBox, APayloadOf20000BytesIsRefusedWithABox) {
  std::vector<std::uint8_t> payload(20000, 0xAB);
  BoxAnswerer answerer(L"cltMsg");
  const cltMsg message(55, 20000, payload.data());
  EXPECT_EQ(answerer.Text(), L"type:55 datasize:20000");
  EXPECT_FALSE(message.IsValid());
  ITZSendScrambler scrambler;
  std::vector<std::uint8_t> out(cltMsg::kCapacity);
  EXPECT_EQ(scrambler.Encode(message, out.data(), out.size()), 0u);
}

TEST(cltMsgDispatchTableBox, ASecondBindingIsReportedAndWins) {
  cltMsgDispatchTable<Owner> table;
  table.Bind(1234, &Owner::First);
  {
    BoxAnswerer answerer(L"cltClient::RegisterClientMsgMap");
    table.Bind(1234, &Owner::Second);
    EXPECT_EQ(answerer.Text(), L"MsgNum : 1234");
  }
  Owner owner;
  const std::uint8_t frame[5] = {5, 0, 0, 0xD2, 0x04};
  EXPECT_EQ(table.Dispatch(owner, frame, 1), 1);
  EXPECT_EQ(owner.second, 1);
  EXPECT_EQ(owner.first, 0);
}

}  // namespace
