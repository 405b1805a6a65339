#include "game/item/ItemCodeTables.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "game/skill/MakeSkillTable.h"

namespace {

constexpr std::size_t kCompareLength = 32;

template <typename Char>
bool EqualsUpTo32(const Char* a, const Char* b) {
  for (std::size_t i = 0; i < kCompareLength; ++i) {
    if (a[i] != b[i]) return false;
    if (a[i] == 0) return true;
  }
  return true;
}

template <typename Char>
bool IsNone(const Char* name) {
  if (name == nullptr || name[0] == 0) return true;
  return name[0] == 'N' && name[1] == 'U' && name[2] == 'L' && name[3] == 'L' && name[4] == 0;
}

template <typename Char>
struct NamedCode {
  const Char* name;
  int code;
};

template <typename Char, std::size_t N>
int Lookup(const NamedCode<Char> (&table)[N], const Char* name) {
  if (IsNone(name)) return 0;
  for (const auto& entry : table) {
    if (EqualsUpTo32(entry.name, name)) return entry.code;
  }
  return 0;
}

const NamedCode<char> kMapCodes[] = {{"MAP00", 0}, {"MAP01", 1}};

const NamedCode<char16_t> kUseCodes[] = {{u"USE_BONUSPOINT", 1},
                                         {u"USE_INITSTR", 36},
                                         {u"USE_INITDEX", 37},
                                         {u"USE_INITMAG", 38},
                                         {u"USE_INITVIT", 39},
                                         {u"USE_INITALLSTAT", 40},
                                         {u"USE_NIKE", 2},
                                         {u"USE_DISTURB", 3},
                                         {u"USE_ALLYHELP", 4},
                                         {u"USE_MONPARTY", 29},
                                         {u"USE_HOLYGUARD", 5},
                                         {u"USE_AWAKE", 6},
                                         {u"USE_SILENCE", 7},
                                         {u"USE_MANAPIERCING", 13},
                                         {u"USE_WATERVORTEX2", 14},
                                         {u"USE_BLESSOFLIFE", 8},
                                         {u"USE_REVIVALAUTH", 9},
                                         {u"USE_TIDEOFDARKNESS", 10},
                                         {u"USE_TAKEMP", 11},
                                         {u"USE_INSVISION", 12},
                                         {u"USE_PURGE", 32},
                                         {u"USE_CANCELLATION", 33},
                                         {u"USE_PRODUCTKIT", 15},
                                         {u"USE_GUILDMARK", 16},
                                         {u"USE_DETAILINFO", 17},
                                         {u"USE_BONUSEXP", 18},
                                         {u"USE_PROTECTITEMDROP", 71},
                                         {u"USE_POWERBATTLE", 45},
                                         {u"USE_POWERBATTLE2", 46},
                                         {u"USE_POWERBATTLE3", 47},
                                         {u"USE_CURSEAZTEK", 48},
                                         {u"USE_CURSESNAKE", 50},
                                         {u"USE_CURSENATURE", 49},
                                         {u"USE_CURSEGHOST", 51},
                                         {u"USE_NOENTER", 52},
                                         {u"USE_AUTOBATTLE", 19},
                                         {u"USE_AUTOMOVE", 20},
                                         {u"USE_FREEWARP", 21},
                                         {u"USE_SEARCHROBOT", 44},
                                         {u"USE_VISION", 22},
                                         {u"USE_SPECIALQUEST", 23},
                                         {u"USE_CLEARPOISON", 24},
                                         {u"USE_CLEARSYNCOPE", 25},
                                         {u"USE_REVIVALPOTION", 26},
                                         {u"USE_CHANGESOLNAME", 27},
                                         {u"USE_ADDEXPBOOK", 30},
                                         {u"USE_TREASUREMAP", 28},
                                         {u"USE_CASHPACK", 31},
                                         {u"USE_ADDCRAFTEXPBOOK", 34},
                                         {u"USE_METEOR", 35},
                                         {u"USE_JUDGEMENT1", 41},
                                         {u"USE_BLIZZARD3", 42},
                                         {u"USE_EASTEREGG", 43},
                                         {u"USE_MAKEEVENTCHAR", 101},
                                         {u"USE_SUMMONEVENTCHAR", 102},
                                         {u"USE_ADDSKILLPOINT", 53},
                                         {u"USE_CHANGECHAR", 54},
                                         {u"USE_CHARTITLE", 55},
                                         {u"USE_INITSKILLPOINT", 56},
                                         {u"USE_ADDSTAMINA", 57},
                                         {u"USE_MAPBUFF", 58},
                                         {u"USE_ADDGUILDPOINT", 59},
                                         {u"USE_TRADINGPOST", 60},
                                         {u"USE_NPCBUYING", 61},
                                         {u"USE_DEPOSIT", 62},
                                         {u"USE_FIRSTANNUALEVENT", 63},
                                         {u"USE_SEARCHROBOT2", 64},
                                         {u"USE_REVIVALALL", 65},
                                         {u"USE_HOLYFRUITBUFF", 66},
                                         {u"USE_SEALEDPACK", 67},
                                         {u"USE_BRUMELWORLDTICKET", 68},
                                         {u"USE_SANTATICKET", 103},
                                         {u"USE_BONUSEXP_PLUS50", 69},
                                         {u"USE_BONUSEXP_PLUS100", 70},
                                         {u"USE_EU_H_R", 72},
                                         {u"USE_EU_H_G", 73},
                                         {u"USE_SEARCHROBOT3", 74},
                                         {u"USE_SEARCHROBOT4", 100},
                                         {u"USE_SEARCHROBOT5", 112},
                                         {u"USE_WARITEM", 75},
                                         {u"USE_COMMUNITYWARP", 76},
                                         {u"USE_HERONEXTGRADE", 77},
                                         {u"USE_AFTERNOONSUFFER", 78},
                                         {u"USE_KAISEKISUFFER", 79},
                                         {u"USE_ROYALSUFFER", 80},
                                         {u"USE_FRENCHSUFFER", 81},
                                         {u"USE_NUBELSUFFER", 82},
                                         {u"USE_LASTSUFFER", 83},
                                         {u"USE_RECREATIONEFFECT", 84},
                                         {u"USE_CHANGEAXEEXPERT", 85},
                                         {u"USE_CHANGEBOWEXPERT", 86},
                                         {u"USE_SPEAKER", 104},
                                         {u"USE_MYHOMEHEART", 105},
                                         {u"USE_EU_H_B", 87},
                                         {u"USE_TBSKEY", 88},
                                         {u"USE_EU_M_B", 89},
                                         {u"USE_EU_O_BR", 90},
                                         {u"USE_HELPER1", 106},
                                         {u"USE_HELPER2", 107},
                                         {u"USE_HELPER3", 108},
                                         {u"USE_HELPER4", 109},
                                         {u"USE_HELPER5", 110},
                                         {u"USE_HELPER6", 111},
                                         {u"DLG_ENCHANT", 201},
                                         {u"DLG_REPAIR", 202},
                                         {u"DLG_BREAK", 203},
                                         {u"DLG_SOLHALL", 204},
                                         {u"DLG_BATTLEPOS", 205},
                                         {u"DLG_BOARD", 206},
                                         {u"DLG_EXTRAINVEN", 207},
                                         {u"DLG_FISH", 208},
                                         {u"DLG_QUIZ", 209},
                                         {u"DLG_SPECIALSTRENGTH", 210},
                                         {u"DLG_VMSTONEPIECE", 220},
                                         {u"MSG_GOODRIDER", 301}};
static_assert(sizeof(kUseCodes) / sizeof(kUseCodes[0]) == 115);

const NamedCode<char16_t> kUseSubCodes[] = {
    {u"PRODUCTKIT_BASIC", 1},     {u"PRODUCTKIT_MIDDLE", 2},      {u"PRODUCTKIT_HIGH", 3},
    {u"ADDEXPBOOK_SMALL", 4},     {u"ADDEXPBOOK_NORMAL", 5},      {u"ADDEXPBOOK_BIG", 6},
    {u"ADDEXPBOOK_SOLBIG", 7},    {u"ADDEXPBOOK_SOLHUGE", 8},     {u"ADDEXPBOOK_TESTER", 9},
    {u"CASHPACK_MEMBER", 10},     {u"CASHPACK_THANK", 11},        {u"CASHPACK_BRONZE", 12},
    {u"CASHPACK_SILVER", 13},     {u"CASHPACK_SILVER2", 14},      {u"CASHPACK_GOLD", 15},
    {u"CASHPACK_GOLD2", 16},      {u"CASHPACK_PLATINUMA", 17},    {u"CASHPACK_PLATINUMB", 18},
    {u"CASHPACK_HEROA", 19},      {u"CASHPACK_HEROB", 20},        {u"CASHPACK_HEROC", 21},
    {u"CASHPACK_CORE", 22},       {u"ADDCRAFTEXPBOOK_SMALL", 23}, {u"ADDCRAFTEXPBOOK_NORMAL", 24},
    {u"ADDCRAFTEXPBOOK_BIG", 25}, {u"ADDCRAFTEXPBOOK_EXTRA", 26}, {u"CHANGECHAR_JOB", 27},
    {u"CHANGECHAR_SHAPE", 28},    {u"NPCBUYING_COSTPRICE", 29},   {u"NPCBUYING_INTEREST", 30},
    {u"POWERBATTLE2_EVENT", 31},  {u"POWERBATTLE2_NORMAL", 32},   {u"POWERBATTLE_EVENT", 33},
    {u"POWERBATTLE_NORMAL", 34}};
static_assert(sizeof(kUseSubCodes) / sizeof(kUseSubCodes[0]) == 34);

struct ServiceKindEntry {
  int useCode;
  int serviceKind;
};
const ServiceKindEntry kServiceKinds[] = {
    {17, 0},   {18, 5},   {19, 1},   {20, 2},   {21, 3},   {22, 4},   {44, 6},  {45, 7},   {46, 11},
    {47, 15},  {48, 12},  {49, 13},  {50, 25},  {51, 16},  {52, 8},   {60, 10}, {64, 14},  {66, 17},
    {68, 18},  {69, 19},  {70, 20},  {71, 21},  {74, 22},  {75, 23},  {76, 24}, {100, 33}, {103, 35},
    {106, 36}, {107, 37}, {108, 38}, {109, 39}, {110, 40}, {111, 41}, {112, 42}};

// The use-code and use-sub-code names are looked up by hash: a table row
// reads them for every item. Names compare over at most 32 units, so the
// key is the text cut there; the first entry of a name wins, as in the
// table's order.
template <std::size_t N>
int HashedLookup(const NamedCode<char16_t> (&table)[N], const char16_t* name) {
  static const auto* index = [&table] {
    auto* map = new std::unordered_map<std::u16string_view, int>();
    for (const auto& entry : table)
      map->emplace(std::u16string_view(entry.name).substr(0, kCompareLength), entry.code);
    return map;
  }();
  if (IsNone(name)) return 0;
  std::size_t length = 0;
  while (length < kCompareLength && name[length] != 0) ++length;
  const auto found = index->find(std::u16string_view(name, length));
  return found != index->end() ? found->second : 0;
}

}  // namespace

int GradeFromName(const char16_t* name) {
  // Every table row names a grade: the first unit picks the one or two
  // candidates (only LUXURY and LEGEND share it), and only they are compared.
  if (name == nullptr) return 0;
  switch (name[0]) {
    case u'H':
      return EqualsUpTo32(name, u"HIGH") ? 1 : 0;
    case u'R':
      return EqualsUpTo32(name, u"RARE") ? 3 : 0;
    case u'L':
      if (EqualsUpTo32(name, u"LUXURY")) return 2;
      return EqualsUpTo32(name, u"LEGEND") ? 4 : 0;
    default:
      return 0;  // "NORMAL", "NULL", an empty or unknown name
  }
}
int MapCodeFromName(const char* name) { return Lookup(kMapCodes, name); }
const char* MapCodeName(int code) { return code == 1 ? "MAP01" : "MAP00"; }
int UseCodeFromName(const char16_t* name) { return HashedLookup(kUseCodes, name); }
int UseSubCodeFromName(const char16_t* name) { return HashedLookup(kUseSubCodes, name); }

int ServiceKindOfUseCode(int useCode) {
  for (const auto& entry : kServiceKinds) {
    if (entry.useCode == useCode) return entry.serviceKind;
  }
  return 43;
}

namespace {

// Exact comparison over at most `limit` units.
bool EqualsUpTo(const char16_t* a, const char16_t* b, std::size_t limit) {
  for (std::size_t i = 0; i < limit; ++i) {
    if (a[i] != b[i]) return false;
    if (a[i] == 0) return true;
  }
  return true;
}

// The position (from 1) of the name in the list; 0 when it is not there.
template <std::size_t N>
int Position(const char16_t* const (&names)[N], const char16_t* name, std::size_t limit) {
  if (name == nullptr) return 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (EqualsUpTo(names[i], name, limit)) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

int CraftSkillFromName(const char16_t* name) {
  if (IsNone(name)) return 0;
  for (const MakeSkillRow& row : kMakeSkillTable) {
    if (EqualsUpTo32(row.code, name)) return row.kind;
  }
  return 0;
}

int HealEffectFromName(const char16_t* name) {
  static constexpr const char16_t* kNames[] = {u"HEALEFT_NOFIRSTATTACK", u"HEALEFT_UNFREEZE",
                                               u"HEALEFT_PREMIUM"};
  return Position(kNames, name, 64);
}

int EventAreaGroupFromName(const char16_t* name) {
  static constexpr std::u16string_view kPrefix = u"EVENTAREA_GROUP";
  if (name == nullptr) return -1;
  std::size_t length = 0;
  while (length < 128 && name[length] != 0) ++length;
  const std::u16string_view text(name, length);
  if (text.size() <= kPrefix.size() || text.substr(0, kPrefix.size()) != kPrefix) return -1;
  const std::u16string_view digits = text.substr(kPrefix.size());
  // "1" to "50", written without leading zeros.
  if (digits.size() > 2 || digits[0] == u'0') return -1;
  int number = 0;
  for (const char16_t c : digits) {
    if (c < u'0' || c > u'9') return -1;
    number = number * 10 + (c - u'0');
  }
  return number >= 1 && number <= 50 ? number - 1 : -1;
}

int KeyGroupKindFromName(const char16_t* name) {
  static constexpr const char16_t* kNames[] = {u"SOLO",   u"PARTY",  u"GUILD",
                                               u"NATION", u"PERSON", u"RAIDGROUP"};
  return Position(kNames, name, 128);
}

int KeyDungeonFromName(const char16_t* name) {
  static constexpr const char16_t* kNames[] = {u"JINTOMB",   u"MARKSBURG", u"BABEL",
                                               u"CARIBBEAN", u"ALCATRAZ",  u"ANGKOR",
                                               u"HUANG",     u"FORGOTTEN", u"TEST"};
  return Position(kNames, name, 128);
}

int LeadingNumber(const char16_t* text) {
  if (text == nullptr) return 0;
  std::size_t at = 0;
  while (text[at] == u' ' || text[at] == u'\t') ++at;
  bool negative = false;
  if (text[at] == u'-' || text[at] == u'+') negative = text[at++] == u'-';
  std::int64_t value = 0;
  for (; text[at] >= u'0' && text[at] <= u'9'; ++at) {
    value = value * 10 + (text[at] - u'0');
    if (value > INT32_MAX) value = static_cast<std::int64_t>(INT32_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  return static_cast<int>(value);
}
