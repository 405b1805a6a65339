// Faults reported in message boxes. On POSIX the boxes are logged, so the
// tests read them; on Windows a real box would wait for a click.
#include <gtest/gtest.h>

#include <vector>

#include "net/ITZSendScrambler.h"
#include "net/cltMsg.h"
#include "net/cltMsgDispatchTable.h"
#include "platform/MessageBox.h"

namespace {

struct Owner {
  int first = 0, second = 0;
  void First(const std::uint8_t*) { ++first; }
  void Second(const std::uint8_t*) { ++second; }
};

TEST(cltMsgRefusal, APayloadOf20000BytesOrANegativeSizeIsRefusedWithABox) {
  struct Case {
    std::int32_t size;
    const char16_t* text;
  };
  const Case cases[] = {{20000, u"type:55 datasize:20000"}, {-1, u"type:55 datasize:-1"}};
  std::vector<std::uint8_t> payload(20000, 0xAB);
  for (const Case& c : cases) {
    platform::ClearMessageBoxLog();
    const cltMsg message(55, c.size, payload.data());
    EXPECT_FALSE(message.IsValid());
    EXPECT_EQ(message.Length(), 0);
    const auto log = platform::MessageBoxLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].caption, u"cltMsg");
    EXPECT_EQ(log[0].text, c.text);
    EXPECT_TRUE(log[0].style & platform::mb::TopMost);
    // The send path drops it.
    ITZSendScrambler scrambler;
    std::vector<std::uint8_t> out(cltMsg::kCapacity);
    EXPECT_EQ(scrambler.Encode(message, out.data(), out.size()), 0u);
  }
}

TEST(cltMsgDispatchTableBinding, ASecondBindingIsReportedAndWins) {
  platform::ClearMessageBoxLog();
  cltMsgDispatchTable<Owner> table;
  table.Bind(1234, &Owner::First);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  table.Bind(1234, &Owner::Second);
  const auto log = platform::MessageBoxLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].caption, u"cltClient::RegisterClientMsgMap");
  EXPECT_EQ(log[0].text, u"MsgNum : 1234");
  Owner owner;
  const std::uint8_t frame[5] = {5, 0, 0, 0xD2, 0x04};
  EXPECT_EQ(table.Dispatch(owner, frame, 1), 1);
  EXPECT_EQ(owner.first, 0);
  EXPECT_EQ(owner.second, 1);
}

}  // namespace
