// The hero's mentor record and list (503, 504) and the collections kept as
// bit sets in a person record: monster information (506), quest items
// (508, 509), emotions (540, 541) and visited maps (542).
#include <cstring>

#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "platform/LittleEndian.h"
#include "support/SafeFormat.h"
#include "support/TextTables.h"

namespace {

namespace le = platform::le;

constexpr int kMentorDialogId = 230;
constexpr int kEmotionDialogId = 269;
constexpr int kQuestItemBits = 224;
constexpr int kEmotionWords = 4;

void RefreshMentor(cltClient& client) {
  if (auto* mentor = handlers::Window(client, kMentorDialogId); mentor != nullptr && mentor->IsVisible())
    mentor->Call("Refresh");
}

void RefreshEmotions(cltClient& client) {
  if (auto* window = handlers::Window(client, kEmotionDialogId)) window->Call("RefreshContents");
}

std::uint32_t EmotionWord(const cltPersonInfo& person, int word) {
  return le::ReadU32(person.emotion.bytes + 4 * word);
}

}  // namespace

void cltClient::DoMsg_GAMEMSG_RESPONSE_MENTOR_INFO(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t personId = 0;
  std::u16string name, text;
  std::uint8_t first = 0, second = 0;
  if (!reader.ReadI32(0, personId) || !reader.ReadText(4, 23, name) || !reader.ReadText(52, 63, text) ||
      !reader.ReadU8(180, first) || !reader.ReadU8(181, second))
    return;
  cltPersonInfo* person = pclPIF != nullptr ? pclPIF->GetPersonInfo(1) : nullptr;
  if (person == nullptr) return;
  person->community.mentor.personId = personId;
  CopyRecordText(person->community.mentor.name, cltPersonNameInfo::kNameLength, name.c_str());
  CopyRecordText(person->community.mentorText, 64, text.c_str());
  person->community.mentorFlags[0] = first;
  person->community.mentorFlags[1] = second;
  RefreshMentor(*this);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_MENTOR_LIST(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  if (!reader.ReadBytes(0, m_CommunityBlock.size(), m_CommunityBlock.data())) return;
  RefreshMentor(*this);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_MONSTER_INFO_ALL(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0;
  const std::uint8_t* block = reader.Span(4, 640);
  if (!reader.ReadI16(0, unique) || block == nullptr) return;
  cltPersonInfo* person = PersonOfUnique(unique, nullptr);
  if (person == nullptr) return;
  for (int level = 0; level < 4; ++level)
    for (int w = 0; w < 40; ++w) person->bookFlags[level][w] = le::ReadU32(block + 160 * level + 4 * w);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_QUEST_ITEM_BITS(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0;
  const std::uint8_t* block = reader.Span(4, 56);
  if (!reader.ReadI16(0, unique) || block == nullptr) return;
  cltPersonInfo* person = PersonOfUnique(unique, nullptr);
  if (person == nullptr) return;
  for (int set = 0; set < 2; ++set)
    for (int w = 0; w < 7; ++w) person->titleBits[set][w] = le::ReadU32(block + 28 * set + 4 * w);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_QUEST_ITEM_BIT(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0;
  std::int32_t bit = 0;
  std::uint8_t on = 0;
  if (!reader.ReadI16(0, unique) || !reader.ReadI32(4, bit) || !reader.ReadU8(8, on)) return;
  cltPersonInfo* person = PersonOfUnique(unique, nullptr);
  if (person == nullptr || bit < 0 || bit >= kQuestItemBits) return;
  std::uint32_t& word = person->titleBits[0][bit / 32];
  if (on != 0)
    word |= 1u << (bit % 32);
  else
    word &= ~(1u << (bit % 32));
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_EMOTION_BITS(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0;
  const std::uint8_t* block = reader.Span(4, sizeof(cltEmotionRecord::bytes));
  if (!reader.ReadI16(0, unique) || block == nullptr) return;
  cltPersonInfo* person = PersonOfUnique(unique, nullptr);
  if (person == nullptr) return;
  // The first new emotion of the first word that changed.
  int foundWord = -1, foundBit = -1;
  for (int w = 0; w < kEmotionWords && foundWord < 0; ++w) {
    const std::uint32_t before = EmotionWord(*person, w);
    const std::uint32_t after = le::ReadU32(block + 4 * w);
    if (before == after) continue;
    foundWord = w;
    for (int b = 0; b < 32; ++b) {
      if ((after & (1u << b)) != 0 && (before & (1u << b)) == 0) {
        foundBit = b;
        break;
      }
    }
  }
  std::memcpy(person->emotion.bytes, block, sizeof(person->emotion.bytes));
  if (foundWord >= 0 && foundBit >= 0) {
    char16_t text[256] = {};
    SafeFormat(text, 256, handlers::Str(GetNotifyText(411)).c_str(),
               {GetEmotionName(foundWord, foundBit).c_str()});
    handlers::Line(*this, text, 0);
  }
  RefreshEmotions(*this);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_EMOTION_BIT(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0, word = 0;
  std::int32_t bit = 0;
  std::uint8_t on = 0;
  if (!reader.ReadI16(0, unique) || !reader.ReadI16(4, word) || !reader.ReadI32(8, bit) ||
      !reader.ReadU8(12, on))
    return;
  cltPersonInfo* person = PersonOfUnique(unique, nullptr);
  if (person == nullptr) return;
  if (word >= 0 && word < kEmotionWords && bit >= 0 && bit < 32) {
    std::uint32_t value = EmotionWord(*person, word);
    value = on != 0 ? value | (1u << bit) : value & ~(1u << bit);
    le::WriteU32(person->emotion.bytes + 4 * word, value);
  }
  RefreshEmotions(*this);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_MAP_BITS(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0;
  const std::uint8_t* block = reader.Span(4, 40);
  if (!reader.ReadI16(0, unique) || block == nullptr) return;
  cltPersonInfo* person = PersonOfUnique(unique, nullptr);
  if (person == nullptr) return;
  for (int w = 0; w < 10; ++w) person->visitedMaps[w] = le::ReadU32(block + 4 * w);
}

std::u16string cltClient::GetEmotionName(int word, int bit) const {
  // Words 2 and 3 have no names; the others are named by the emotion
  // tables when they are loaded.
  const auto it = m_EmotionNames.find(word * 32 + bit);
  return word < 2 && it != m_EmotionNames.end() ? it->second : std::u16string();
}
