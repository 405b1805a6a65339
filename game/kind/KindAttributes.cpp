#include "game/kind/KindAttributes.h"

#include "game/common/GameText.h"

namespace {

struct AttributeName {
  const char16_t* name;
  std::uint64_t value;
};

// Bit order, except that CURSESNAKE stands before CURSENATURE.
constexpr AttributeName kNames[49] = {
    {u"HERO", KindBit(0)},
    {u"SOL", KindBit(1)},
    {u"MONSTER", KindBit(2)},
    {u"SYSTEMNPC", KindBit(3)},
    {u"BOSS", KindBit(4)},
    {u"INVENT", KindBit(5)},
    {u"QUESTNPC", KindBit(6)},
    {u"VILLAGENPC", KindBit(7)},
    {u"MERCHANTNPC", KindBit(8)},
    {u"MAKESKILLNPC", KindBit(9)},
    {u"ETCNPC", KindBit(10)},
    {u"TBOX", KindBit(11)},
    {u"RELIC", KindBit(12)},
    {u"FISHING", KindBit(13)},
    {u"AIR", KindBit(14)},
    {u"ATTACK", KindBit(15)},
    {u"MOVE", KindBit(16)},
    {u"SWIMMING", KindBit(17)},
    {u"ACTIVESEARCH", KindBit(18)},
    {u"RUNDEFAULT", KindBit(19)},
    {u"DUSTWHENRUN", KindBit(20)},
    {u"PARTYMONSTER", KindBit(21)},
    {u"NOHEALTHBAR", KindBit(22)},
    {u"AUTOREVIVAL", KindBit(23)},
    {u"WIDECOLL", KindBit(24)},
    {u"NOSTERN", KindBit(25)},
    {u"NOBONUSCHAR", KindBit(26)},
    {u"CALLGHOST", KindBit(27)},
    {u"GENERATOR", KindBit(28)},
    {u"GUARDTOWER", KindBit(29)},
    {u"TOWERBUILDER", KindBit(30)},
    {u"TACBOSS", KindBit(31)},
    {u"RENEW", KindBit(32)},
    {u"NOSILENCE", KindBit(33)},
    {u"AUTOREVIVAL2", KindBit(34)},
    {u"CURSEAZTEK", KindBit(35)},
    {u"CURSESNAKE", KindBit(37)},
    {u"CURSENATURE", KindBit(36)},
    {u"CURSEGHOST", KindBit(38)},
    {u"OBJECTNPC", KindBit(39)},
    {u"WILLPOWER", KindBit(40)},
    {u"USERCHAR", KindBit(41)},
    {u"SEATING", KindBit(42)},
    {u"TRANSPORTSHIP", KindBit(43)},
    {u"TREBUCHET", KindBit(44)},
    {u"LIFESKILLNPC", KindBit(45)},
    {u"SHIP", KindBit(46)},
    {u"MECHANIC", KindBit(47)},
    {u"NULL", 0},
};

}  // namespace

bool FindKindAttribute(const char16_t* name, std::uint64_t* value) {
  for (const AttributeName& row : kNames) {
    if (WideEquals(row.name, name)) {
      if (value != nullptr) *value = row.value;
      return true;
    }
  }
  return false;
}
