// The handler table: what is bound with which payload, frames shorter than
// their number's layout, unbound and out-of-range numbers.
#include <set>

#include "client/ProcessGlobals.h"
#include "client/handlers/tests/HandlerFixture.h"
#include "game/char/cltCharManager.h"
#include "platform/MessageBox.h"
#include "presentation/cltClientBonusTimeManager.h"
#include "presentation/cltTextMotion.h"
#include "ui/manager/cltDUIManager.h"

namespace handlertest {
namespace {

// Every number bound here with the payload its handler reads.
const std::pair<std::uint16_t, std::size_t> kBound[] = {
    {401, 148},
    {402, 0},
    {399, 4},
    {378, 6},
    {616, 5},
    {617, 13},
    {403, 0},
    {404, 0},
    {405, 0},
    {664, 6},
    {679, 20},
    {270, 28},
    {230, 3},
    {236, 66},
    {233, 72},
    {238, 2},
    {240, 48},
    {242, 0},
    {247, 0},
    {274, 534},
    {282, 8},
    {286, 578},
    {287, 268},
    {292, 5},
    {26, 98},
    {316, 52},
    {739, 52},
    {332, 272},
    {343, 68},
    {339, 16},
    {342, 5},
    {267, 0},
    {337, 0},
    {1142, 8},
    {1145, 8},
    {751, 4},
    {753, 800},
    {1407, 0},
    {1224, 9608},
    {284, 10},
    {1032, 32},
    {264, 12},
    {756, 12},
    {745, 4},
    {1425, 8},
    {1426, 4},
    {1428, 1},
    {319, 868},
    {320, 108},
    // Item change, world entry and the player's records.
    {427, 60},
    {28, 9328},
    {29, 12564},
    {30, 10296},
    {39, 4},
    {40, 4},
    {54, 4},
    {9, 4},
    {212, 12},
    {190, 9},
    {1060, 4},
    {214, 14},
    {226, 8},
    {1308, 1},
    {11, 8},
    {36, 102},
    {22, 20},
    {478, 13},
    {14, 54},
    {19, 54},
    {5, 480},
    {47, 4},
    {44, 2},
    {17, 12},
    {43, 4},
    {495, 10},
    {498, 12464},
    {499, 1392},
    {501, 16},
    {505, 24},
    {1522, 24},
    {526, 26},
    {425, 15},
    {497, 10},
    {496, 16},
    {502, 16},
    {175, 16616},
    {176, 960},
    {177, 22},
    {178, 6},
    {179, 24},
    {180, 4080},
    {181, 640},
    {183, 8},
    {41, 4},
    {503, 182},
    {504, 560},
    {506, 644},
    {508, 60},
    {509, 9},
    {540, 112},
    {541, 13},
    {542, 44},
};

// What a message may change, taken before and after it.
struct Snapshot {
  std::size_t sent = 0;
  std::size_t sounds = 0;
  std::size_t lines = 0;
  std::size_t frontLines = 0;
  std::size_t buffered = 0;
  bool settings = false;
  std::uint32_t quit = 0;
  std::int32_t diary = 0;
  std::int32_t itemValue = 0;
  std::uint32_t bonusRebuilds = 0;
  std::size_t windows = 0;
  std::size_t boxes = 0;
  bool operator==(const Snapshot&) const = default;
};

class HandlerTableTest : public HandlerFixture {
 protected:
  Snapshot Take() {
    Snapshot s;
    s.sent = client->sent.size();
    s.sounds = client->sounds.size();
    s.lines = client->GetTextMotion()->Lines().size();
    s.frontLines = front.lines.size();
    s.buffered = client->GetCharBufferCount();
    s.settings = client->GetWorldSettings().received;
    s.quit = g_dwQuitRequestTime;
    s.diary = client->GetDiaryCount();
    s.itemValue = client->GetItemGlobalValue();
    s.bonusRebuilds = client->GetBonusTimeManager()->GetRebuildCount();
    for (int id = 1; id < cltDUIManager::kSlotCount; ++id)
      if (client->GetDuiManager()->GetDialogById(id) != nullptr) ++s.windows;
    s.boxes = platform::MessageBoxLog().size();
    return s;
  }
};

TEST_F(HandlerTableTest, EachNumberIsBoundWithThePayloadItsHandlerReads) {
  for (const auto& [number, payload] : kBound) {
    SCOPED_TRACE(number);
    EXPECT_EQ(client->GetMsgPayloadSize(number), payload);
  }
  EXPECT_EQ(client->GetMsgPayloadSize(400), 0u);
}

TEST_F(HandlerTableTest, AFrameOneByteShortChangesNothing) {
  client->SetWindowActive(false);
  for (const auto& [number, payload] : kBound) {
    if (payload == 0) continue;
    SCOPED_TRACE(number);
    // Bytes that would make every handler act if the frame were whole.
    std::vector<std::uint8_t> bytes(payload - 1, 0x01);
    const Snapshot before = Take();
    Receive(number, bytes);
    EXPECT_TRUE(Take() == before);
  }
}

TEST_F(HandlerTableTest, UnboundAndOutOfRangeNumbers) {
  const std::vector<std::uint8_t> unbound = logintest::MakeMessage(400, {1, 2, 3, 4});
  EXPECT_EQ(client->DispatchMsg(unbound.data(), 1), 0);
  const std::vector<std::uint8_t> high = logintest::MakeMessage(1535, {1, 2, 3, 4});
  EXPECT_EQ(client->DispatchMsg(high.data(), 1), 1);
  const Snapshot before = Take();
  client->DoMsg(high.data(), 1);
  client->DoMsg(unbound.data(), 1);
  EXPECT_TRUE(Take() == before);
}

}  // namespace
}  // namespace handlertest
