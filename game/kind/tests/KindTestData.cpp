#include "game/kind/tests/KindTestData.h"

#include <algorithm>
#include <cctype>

using gametest::N;
using gametest::Row;

namespace kindtest {

std::u16string AttackRow(const std::u16string& code, std::map<int, std::u16string> cells) {
  std::vector<std::u16string> row(73, u"0");
  row[1] = code;
  row[2] = u"unused";
  row[5] = u"ATTACKTYPE_SWORD";
  for (int c : {6, 7, 8, 11, 51, 52, 53, 54, 60}) row[static_cast<std::size_t>(c)] = u"NULL";
  row[9] = u"CLS_FENCER";
  row[10] = u"SYN_HUMAN";
  row[33] = u"JT_MELEE";
  row[49] = u"";
  row[50] = u"";
  row[61] = u"1";
  row[62] = u"1";
  for (const auto& [column, value] : cells) row[static_cast<std::size_t>(column)] = value;
  std::u16string out;
  for (int c = 1; c <= 72; ++c) {
    if (c > 1) out += u'\t';
    out += row[static_cast<std::size_t>(c)];
  }
  return out;
}

namespace {
std::string Upper(const char* text) {
  std::string out(text != nullptr ? text : "");
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

const FakeModels::Anim* FakeModels::Find(const char* model, int index) const {
  auto it = models.find(Upper(model));
  if (it == models.end()) return nullptr;
  for (const Anim& anim : it->second.animations) {
    if (anim.record.index == index && anim.present) return &anim;
  }
  return nullptr;
}

bool FakeModels::GetAnimations(const char* model, std::vector<int>& indices) const {
  auto it = models.find(Upper(model));
  if (it == models.end()) return false;
  for (const Anim& anim : it->second.animations) indices.push_back(anim.record.index);
  return true;
}

const KindModelSource::Animation* FakeModels::GetAnimation(const char* model, int index) const {
  const Anim* anim = Find(model, index);
  return anim != nullptr ? &anim->record : nullptr;
}

float FakeModels::GetEventTime(const char* model, int index, const char* event) const {
  const Anim* anim = Find(model, index);
  if (anim == nullptr) return 0.0f;
  auto it = anim->events.find(Upper(event));
  return it != anim->events.end() ? it->second : 0.0f;
}

const char* FakeModels::GetAnimationProperty(const char* model, int index, const char* key) const {
  const Anim* anim = Find(model, index);
  if (anim == nullptr) return nullptr;
  auto it = anim->properties.find(Upper(key));
  return it != anim->properties.end() ? it->second.c_str() : nullptr;
}

const char* FakeModels::GetModelProperty(const char* model, const char* key) const {
  auto it = models.find(Upper(model));
  if (it == models.end()) return nullptr;
  auto p = it->second.properties.find(Upper(key));
  return p != it->second.properties.end() ? p->second.c_str() : nullptr;
}

FakeModels MakeModels() {
  FakeModels fake;
  FakeModels::Model hero;
  for (int index : {13, 12, 2, 1005, 21}) {
    FakeModels::Anim anim;
    anim.record = {index, 1.0f, 1.0f, 0.0f};
    hero.animations.push_back(anim);
  }
  fake.models["HEROMSWD2"] = hero;

  FakeModels::Model swordman;
  FakeModels::Anim walk;
  walk.record = {12, 2.0f, 0.5f, 3.7f};
  swordman.animations.push_back(walk);
  FakeModels::Anim attack;
  attack.record = {61, 0.0f, 1.5f, 0.0f};
  attack.events = {{"INSTANT", 0.01f}, {"INSTANT1", 0.0f}, {"INSTANT3", 0.5f}};
  attack.properties = {{"ENABLETRAIL", "TRUE"}};
  swordman.animations.push_back(attack);
  FakeModels::Anim missing;
  missing.record = {99, 1.0f, 1.0f, 0.0f};
  missing.present = false;
  swordman.animations.push_back(missing);
  swordman.properties = {{"UIDIFFSCALE", "150"}, {"ADJUSTZPOS", "-40"}};
  fake.models["SWORDMAN1"] = swordman;

  FakeModels::Model horse;
  horse.properties = {{"UIDIFFXPOS", "-25"}};
  fake.models["R_HORSE1"] = horse;
  return fake;
}

void WriteKindTables(const gametest::TempFolder& folder) {
  folder.WriteTable("LANG/ENG/CharInfo/WpnType.ndt",
                    {Row({u"1", u"WPN_SWORD", u"Sword", u"100", u"100", u"100", u"100"}),
                     Row({u"2", u"WPN_BOW", u"Bow", u"100", u"100", u"100", u"100"})});
  folder.WriteTable("CharInfo/EscapeRate.ndt", {Row({u"1", u"ESC_LOW", u"10", u"low"})});
  folder.WriteTable("CharInfo/EquipType.ndt", {Row({u"4", u"EQ_LIGHT", u"Light", u"Cloth", u"Leather"})});
  folder.WriteTable("CharInfo/AttackType.ndt", {});
  folder.WriteTable("CharInfo/BF_AttackType.ndt", {});

  folder.WriteTable(
      "CharInfo/CharAttackInfo.ndt",
      {AttackRow(u"SWORDMAN1", {{3, u"100"},     {4, u"44"},         {6, u"WPN_SWORD"},
                                {7, u"ESC_LOW"}, {8, u"EQ_LIGHT"},   {11, u"MAGIC_SILENCE"},
                                {12, u"12"},     {13, u"13"},        {14, u"2"},
                                {15, u"15"},     {16, u"16"},        {17, u"17"},
                                {18, u"10"},     {19, u"20"},        {20, u"20"},
                                {21, u"21"},     {22, u"22"},        {23, u"23"},
                                {24, u"24"},     {25, u"25"},        {26, u"26"},
                                {27, u"27"},     {28, u"28"},        {29, u"29"},
                                {30, u"30"},     {31, u"300"},       {32, u"12"},
                                {34, u"6"},      {35, u"5"},         {36, u"6"},
                                {37, u"7"},      {38, u"38"},        {39, u"39"},
                                {40, u"40"},     {41, u"3"},         {42, u"42"},
                                {43, u"0"},      {44, u"0"},         {45, u"7"},
                                {46, u"-2"},     {47, u"9"},         {48, u"0"},
                                {49, u"EXA"},    {50, u"EXB"},       {51, u"FX_A"},
                                {52, u"NULL"},   {53, u"SWORDMAN6"}, {54, u"SOL"},
                                {55, u"-1"},     {56, u"-3"},        {57, u"-1"},
                                {58, u"8"},      {59, u"-9"},        {60, u"BF_ATTACKTYPE_SPEAR"},
                                {61, u"0"},      {62, u"25"},        {63, u"63"},
                                {72, u"72"}}),
       AttackRow(u"NOBODY", {{54, u"HERO+BOGUS"}}),
       AttackRow(u"ARCHER1", {{3, u"104"}, {4, u"4"}, {5, u"ATTACKTYPE_LASER"}, {41, u"9"}, {54, u"HERO"}}),
       AttackRow(u"TIGERF1", {{3, u"105"},
                              {9, u"CLS_UNKNOWN"},
                              {10, u"SYN_ROCK"},
                              {33, u"JT_X"},
                              {41, u"2"},
                              {54, u"MONSTER + BOSS"}}),
       AttackRow(u"WOLFMANF1", {{3, u"106"}, {41, u"2"}, {32, u"30"}, {54, u"MONSTER"}}),
       AttackRow(u"SPEARMAN1", {{54, u"HERO ++ SOL"}, {41, u"4"}}),
       AttackRow(u"VIKING1", {{54, u"CURSESNAKE"}}), AttackRow(u"MONK1", {{54, u"CURSENATURE+USERCHAR"}}),
       AttackRow(u"MURAMASA", {{3, u"101"}, {54, u"SYSTEMNPC"}}),
       AttackRow(u"GANJANG", {{3, u"102"}, {54, u"SYSTEMNPC"}}),
       AttackRow(u"HEROMSWD2", {{6, u"WPN_BOW"}, {54, u"HERO"}}), AttackRow(u"SWORDMAN6", {{54, u"SOL"}})});

  folder.WriteTable(
      "CharInfo/CharSoundEffectInfo.ndt",
      {Row({u"SWORDMAN1", u"LEVEL_UP", u"NULL", u"DIE_SOUND", u"ZERO", u"UNKNOWN", u"LEVEL_UP", u""}),
       Row({u"NOPE", u"LEVEL_UP"})});
  folder.WriteTable(
      "CharInfo/CharEtcInfo.ndt",
      {Row({u"SWORDMAN1", u"11", u"12", u"1", u"0", u"50", u"1", u"2", u"3", u"0", u"0", u"TRUE"}),
       Row({u"SWORDMAN1", u"13", u"14", u"0", u"1", u"0", u"4", u"5", u"6", u"0", u"0"}),
       Row({u"NOPE", u"1", u"1"})});
  folder.WriteTable("CharInfo/OneLevelSolInfo.ndt",
                    {Row({u"SWORDMAN6", u"0", u"33", u"70000", u"5", u"6", u"12345678901", u"8", u"SWORDMAN1",
                          u"NULL", u"TIGERF1", u"NOPE", u"WOLFMANF1"}),
                     Row({u"UNICORNF1", u"3"}), Row({u"KRISTINE6", u"4"}), Row({u"HEROFSAW2", u"1"})});
  folder.WriteTable(
      "CharInfo/CharMonsterInfo.ndt",
      {Row({u"TIGERF1", u"7", u"2", u"TRUE", u"HARD"}), Row({u"WOLFMANF1", u"8", u"1", u"TRUE", u"hard"}),
       Row({u"SWORDMAN1", u"9", u"5", u"TRUE", u"EASY"}), Row({u"NOPE", u"1", u"1"})});
  folder.WriteBytes("CharInfo/CharItemInfo.dat", MakeItemData());
  folder.WriteText("NChar3D/errorlog.txt", u"old");
}

namespace {
void Put(std::vector<std::uint8_t>& data, std::size_t offset, std::int32_t value) {
  for (int i = 0; i < 4; ++i)
    data[offset + static_cast<std::size_t>(i)] =
        static_cast<std::uint8_t>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
}
}  // namespace

std::vector<std::uint8_t> MakeItemData() {
  constexpr std::size_t kRecord = 400;
  std::vector<std::uint8_t> data(257 * kRecord + 100, 0);  // a partial record at the end
  auto Record = [](int kind) { return static_cast<std::size_t>(kind) * kRecord; };
  // SWORDMAN1: two drops, a quest drop, all-zero group entries, equipment.
  std::size_t r = Record(101);
  Put(data, r, 1);
  const std::int32_t drops[2][4] = {{500, 5000, 2, 1}, {501, 15000, 3, 1}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 4; ++j) Put(data, r + 4 + i * 16 + j * 4, drops[i][j]);
  const std::int32_t quest[6] = {1, 2, 600, 100, 1, 1};
  for (int j = 0; j < 6; ++j) Put(data, r + 116 + j * 4, quest[j]);
  const std::int32_t equips[5][3] = {{3, 700, 0}, {3, 701, 0}, {15, 702, 0}, {24, 703, 1}, {0, 0, 0}};
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 3; ++j) Put(data, r + 340 + i * 12 + j * 4, equips[i][j]);
  // TIGERF1: filled but not present.
  r = Record(245);
  Put(data, r + 4, 900);
  Put(data, r + 8, 10000);
  // WOLFMANF1: one group drop, the other entries -1.
  r = Record(256);
  Put(data, r, 1);
  for (int i = 0; i < 7; ++i) {
    Put(data, r + 284 + i * 8, i == 0 ? 7 : -1);
    Put(data, r + 288 + i * 8, i == 0 ? 10000 : 0);
  }
  return data;
}

void LoadKindTexts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  gametest::LoadTexts(kTextCharInfo,
                      u"100\tSwordsman\r\n101\tMuramasa\r\n102\tGanjang\r\n104\tArcher\r\n"
                      u"105\tTiger\r\n106\tWolfman\r\n");
  gametest::LoadTexts(kTextNPC,
                      u"1\ttalk one\r\n2\ttalk two\r\n3\ttalk three\r\n4\ttalk four\r\n"
                      u"5\ttalk five\r\n6\ttalk six\r\n50\tAn old swordsman.\r\n");
  gametest::LoadTexts(kTextMagic,
                      u"1\tSilence\r\n56\tSword crafting\r\n57\tSpear crafting\r\n770\tInside\r\n");
  gametest::LoadTexts(
      kTextInterface,
      u"731\tLv #level# dmg #mindamage#-#maxdamage# exp #defexp# #synname#\r\n"
      u"432\t Skill: %s\r\n1142\t Boss.\r\n433\tVery common\r\n434\tCommon\r\n425\tUncommon\r\n"
      u"436\tRare\r\n437\tVery rare\r\n735\t%d~%d\r\n737\t%d-%d (%.2f%%)\r\n");
  gametest::LoadTexts(kTextMgr, u"1287\tNo skill\r\n");
  gametest::LoadTexts(kTextAttackType, u"40\tHuman\r\n");
}

}  // namespace kindtest
