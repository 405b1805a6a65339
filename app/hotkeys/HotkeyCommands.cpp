#include "app/hotkeys/HotkeyCommands.h"

namespace {

constexpr std::uint16_t kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;
constexpr std::uint16_t F(int n) { return static_cast<std::uint16_t>(0x70 + n - 1); }

constexpr AcceleratorEntry kTable[] = {
    {'1', true, false, 40011},    {'2', true, false, 40012},   {'3', true, false, 40014},
    {'4', true, false, 40015},    {'5', true, false, 40016},   {'6', true, false, 40017},
    {'7', true, false, 40018},    {'8', true, false, 40019},   {'9', true, false, 40020},
    {'0', true, false, 40021},    {kLeft, true, false, 40075}, {kRight, true, false, 40076},
    {kUp, true, false, 40077},    {kDown, true, false, 40078}, {F(1), false, false, 40004},
    {F(2), false, false, 40005},  {F(3), false, false, 40006}, {F(4), false, false, 40007},
    {F(5), false, false, 40008},  {F(6), false, false, 40047}, {F(7), false, false, 40048},
    {F(8), false, false, 40030},  {F(9), false, false, 40046}, {F(10), false, false, 40049},
    {F(11), false, false, 40022}, {'M', false, true, 40035},   {'C', false, true, 40037},
    {'V', false, true, 40039},    {'F', false, true, 40040},   {'E', false, true, 40044},
    {'H', false, true, 40045},    {'D', false, true, 40062},   {'G', false, true, 40099},
    {'O', false, true, 40103},    {'1', false, true, 40052},   {'2', false, true, 40053},
    {'3', false, true, 40054},    {'4', false, true, 40055},   {'5', false, true, 40056},
    {'6', false, true, 40057},    {'7', false, true, 40058},   {'8', false, true, 40059},
    {'9', false, true, 40060},    {'0', false, true, 40061},
};

}  // namespace

const AcceleratorEntry* ClientAccelerators(int& count) {
  count = static_cast<int>(sizeof(kTable) / sizeof(kTable[0]));
  return kTable;
}
