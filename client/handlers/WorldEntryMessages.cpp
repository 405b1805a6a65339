// The player's own records and the end of the entry into the world: the
// person record's leading part (28), the hero and the mercenaries (29), the
// community block (30), the time gauge (39, 40), single values (54, 9,
// 212, 190, 1060, 214, 226, 1308), the ignored numbers and "pd.dat".
#include <cstdio>
#include <cstring>
#include <string>

#include "client/cltClient.h"
#include "client/common/cltPCRoomManager.h"
#include "client/handlers/HandlerSupport.h"
#include "client/login/cltLoginProcedure.h"
#include "client/net/cltMsgReader.h"
#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/quest/cltQuestManager.h"
#include "net/cltMsg.h"
#include "platform/LittleEndian.h"
#include "platform/MessageBox.h"
#include "support/TextTables.h"

namespace {

namespace le = platform::le;

constexpr int kShortCutDialogId = 317;
constexpr int kGuildRoomGateDialogId = 144;
constexpr int kTimeLimitDialogId = 140;
constexpr int kPrivateCraftDialogId = 256;
constexpr int kDiaryDialogId = 596;
constexpr int kPersonalInfoDialogId = 134;
constexpr std::uint16_t kMsgChatOrder = 273;
constexpr std::int16_t kChatOrderKind = 12;
constexpr std::uint32_t kPcRoomStatusBit = 0x200;
constexpr std::int32_t kGaugeFullSeconds = 600;
constexpr std::size_t kSolBlocksAt = 104;
constexpr std::size_t kCommunityFriendsSize = 9500;

void ShowError(const char16_t* text) { platform::ShowMessageBox(nullptr, text, u"Error", platform::mb::Ok); }

}  // namespace

std::int32_t cltClient::GetGaugeSeconds() const {
  const std::uint32_t since = (m_dwFrameTime - m_dwGaugeStamp) / 1000u;
  return since > static_cast<std::uint32_t>(kGaugeFullSeconds) ? kGaugeFullSeconds
                                                               : static_cast<std::int32_t>(since);
}

std::int16_t cltClient::GetDiaryCounter(int index) const {
  return index >= 0 && index < static_cast<int>(m_DiaryCounters.size())
             ? m_DiaryCounters[static_cast<std::size_t>(index)]
             : 0;
}

void cltClient::WritePositionDump(std::int32_t fromMap, std::int32_t toMap, std::int32_t x, std::int32_t y) {
  if (m_PositionDumpPath.empty()) return;
  std::FILE* file = std::fopen(m_PositionDumpPath.c_str(), "wb");
  if (file == nullptr) return;
  const cltCharCommon* hero = pclCM != nullptr ? pclCM->GetChar(cltCharManager::kHeroID) : nullptr;
  const cltPersonInfo* person = pclPIF != nullptr ? pclPIF->GetPersonInfo(1) : nullptr;
  if (hero != nullptr && person != nullptr) {
    // Every line ends with CR LF, as a text-mode write gives on Windows.
    const std::int32_t world = pclLoginMgr ? pclLoginMgr->GetSelectedWorldId() : 0;
    std::fprintf(file, "%d\r\n", person->basic.person.personId);
    std::fprintf(file, "%d %d %d %d %d\r\n", fromMap, toMap, x, y, m_Hero.battleIndex);
    std::fprintf(file, "%s\r\n", "      ");
    std::fprintf(file, "%d\r\n", world);
    std::fprintf(file, "%s\r\n", "         ");
    std::fprintf(file, "%d\r\n", m_iHeroGmGrade);
    std::fprintf(file, "%d %d\r\n", m_GameVersion, m_uLiteCheck > 0 ? 1 : 0);
    std::fprintf(file, "%d-%d-%d %d:%d\r\n", m_ServerClock[0], m_ServerClock[1], m_ServerClock[3],
                 m_ServerClock[4], m_ServerClock[5]);
  }
  std::fclose(file);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_BASICINFO(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  cltPersonInfo* person = pclPIF != nullptr ? pclPIF->GetPersonInfo(1) : nullptr;
  if (pclCM == nullptr || pclCM->GetChar(cltCharManager::kHeroID) == nullptr || person == nullptr) {
    ShowError(u"A459");
    return;
  }
  person->ReadPersonData(reader.Payload(), reader.PayloadSize());
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_SOLINFO(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  cltCharCommon* hero = pclCM != nullptr ? pclCM->GetChar(cltCharManager::kHeroID) : nullptr;
  cltPersonInfo* person = pclPIF != nullptr ? pclPIF->GetPersonInfo(1) : nullptr;
  const std::uint8_t* p = reader.Span(0, 12564);
  if (p == nullptr) return;
  bool eventPushed = false;
  if (hero != nullptr && person != nullptr) {
    for (int slot = 0; slot < 9; ++slot) {
      // Every field but the block's local ones comes from the message.
      cltSolInfo& sol = person->sols[slot];
      std::uint8_t localBytes[sizeof(sol.localBytes)];
      std::memcpy(localBytes, sol.localBytes, sizeof(localBytes));
      const std::int32_t localValue = sol.localValue;
      sol.ReadWire(p + kSolBlocksAt + cltSolInfo::kWireSize * static_cast<std::size_t>(slot));
      std::memcpy(sol.localBytes, localBytes, sizeof(localBytes));
      sol.localValue = localValue;
    }
    for (int i = 0; i < 6; ++i) person->flagWords[i] = le::ReadU32(p + 36 + 4 * i);
    std::memcpy(person->basic.guildKey, p + 60, 8);
    for (int i = 0; i < 9; ++i) {
      const std::int32_t value = le::ReadI32(p + 68 + 4 * i);
      if (value >= 0 && value < 9) person->indexedValues[i] = value;
    }
    const std::int32_t grade = le::ReadI32(p + 12560);
    if (grade >= 0 && grade <= 4) person->serviceTier = grade;
    std::memcpy(m_HeroStatusBlock.data(), p, m_HeroStatusBlock.size());
    m_Hero.status = le::ReadU32(p);
    if ((m_Hero.status & kPcRoomStatusBit) != 0) {
      hero->PushIndiEvent(15, 0, 4);
      eventPushed = true;
    }
  } else {
    ShowError(u"A459");
  }
  if (auto* chat = handlers::Window(*this, handlers::kChatDialogId)) chat->Call("ResetChannels");
  m_bInWorld = 1;
  if (hero == nullptr || person == nullptr) return;
  hero->RebuildModel();

  if (auto* menu = handlers::CreatedWindow(*this, kShortCutDialogId)) {
    if (person->GetGuildIndex() >= 0) {
      menu->Call("SetButtonState", {8, 0});
    } else {
      if (handlers::Window(*this, kGuildRoomGateDialogId) != nullptr) CloseDialog(kGuildRoomGateDialogId);
      menu->Call("SetButtonState", {8, 1});
    }
    if (le::ReadI32(person->basic.guildKey) > 0 || le::ReadI32(person->basic.guildKey + 4) > 0)
      menu->Call("SetButtonState", {11, 1});
  }
  if (auto* limits = handlers::CreatedWindow(*this, kTimeLimitDialogId)) limits->Call("Refresh");

  // The stored chat order goes back to the server.
  const std::u16string order = person->basic.secondText;
  if (!order.empty()) {
    std::vector<std::uint8_t> payload(8 + 2 * (order.size() + 1), 0);
    le::WriteI16(payload.data(), static_cast<std::int16_t>(2 * order.size() + 10));
    le::WriteI16(payload.data() + 2, kChatOrderKind);
    le::WriteI32(payload.data() + 4, 0);
    for (std::size_t i = 0; i < order.size(); ++i) le::WriteU16(payload.data() + 8 + 2 * i, order[i]);
    SendMsg(cltMsg(kMsgChatOrder, static_cast<std::int32_t>(payload.size()), payload.data()));
  }
  if (pclQuestManager != nullptr) pclQuestManager->RefreshHeadUpQuest();
  if (pclPCRoomManager != nullptr) pclPCRoomManager->Refresh(eventPushed);
  WritePositionDump(-1, -1, -1, -1);
  if (auto* craft = handlers::CreatedWindow(*this, kPrivateCraftDialogId)) craft->Call("SelectDefault");
  if (auto* diary = handlers::CreatedWindow(*this, kDiaryDialogId)) diary->Show(person->sols[0].level >= 50);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_COMMUNITYINFO(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  cltPersonInfo* person = pclPIF != nullptr ? pclPIF->GetPersonInfo(1) : nullptr;
  const std::uint8_t* p = reader.Span(0, 10296);
  if (p == nullptr) return;
  if (pclCM == nullptr || pclCM->GetChar(cltCharManager::kHeroID) == nullptr || person == nullptr) {
    ShowError(u"A4590");
    return;
  }
  cltCommunityInfo& community = person->community;
  auto readName = [](const std::uint8_t* at, cltPersonNameInfo& out) {
    out.personId = le::ReadI32(at);
    for (int i = 0; i < cltPersonNameInfo::kNameLength; ++i)
      out.name[i] = static_cast<char16_t>(le::ReadU16(at + 4 + 2 * i));
    out.name[cltPersonNameInfo::kNameLength - 1] = 0;
  };
  for (int i = 0; i < cltCommunityInfo::kFriends; ++i) readName(p + 52 * i, community.friends[i]);
  for (int i = 0; i < cltCommunityInfo::kFriends; ++i) {
    community.friendOnline[i] = p[9400 + i];
    community.friendBytes[i] = p[9450 + i];
  }
  readName(p + kCommunityFriendsSize, community.mentor);
  for (int i = 0; i < 64; ++i)
    community.mentorText[i] = static_cast<char16_t>(le::ReadU16(p + kCommunityFriendsSize + 52 + 2 * i));
  community.mentorText[63] = 0;
  community.mentorFlags[0] = p[kCommunityFriendsSize + 180];
  community.mentorFlags[1] = p[kCommunityFriendsSize + 181];
  std::memcpy(m_CommunityBlock.data(), p + 9684, m_CommunityBlock.size());
  readName(p + 10244, community.recommender);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_GAUGE_USE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t percent = 0;
  if (!reader.ReadI32(0, percent)) return;
  // Without a hero there is no gauge to change.
  if (pclCM == nullptr || pclCM->GetChar(cltCharManager::kHeroID) == nullptr) return;
  const std::int64_t keep = GetGaugeSeconds() - static_cast<std::int64_t>(percent) * kGaugeFullSeconds / 100;
  m_dwGaugeStamp = m_dwFrameTime - static_cast<std::uint32_t>(keep * 1000);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_GAUGE_SET(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t percent = 0;
  if (!reader.ReadI32(0, percent)) return;
  if (pclCM == nullptr || pclCM->GetChar(cltCharManager::kHeroID) == nullptr) return;
  m_dwGaugeStamp = m_dwFrameTime - static_cast<std::uint32_t>(static_cast<std::int64_t>(percent) * 6000);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_QUEST_PROGRESSVALUE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t value = 0;
  if (!reader.ReadI32(0, value) || pclPIF == nullptr) return;
  if (cltPersonInfo* person = pclPIF->GetPersonInfo(1)) person->quest.value = value;
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_HERO_WARP(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t x = 0, y = 0;
  if (!reader.ReadI16(0, x) || !reader.ReadI16(2, y)) return;
  if (pclCM == nullptr || pclCM->GetChar(cltCharManager::kHeroID) == nullptr || x < 0 || y < 0) return;
  m_iHeroCellX = x;
  m_iHeroCellY = y;
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_EXTRAINVEN_PERIOD(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::uint8_t bag = 0;
  std::uint8_t period[8] = {};
  if (!reader.ReadU8(0, bag) || !reader.ReadBytes(4, 8, period) || bag >= 4) return;
  if (pclCM == nullptr || !pclCM->IsValidID(cltCharManager::kHeroID) || pclPIF == nullptr) return;
  if (cltPersonInfo* person = pclPIF->GetPersonInfo(1)) std::memcpy(person->itemPages[bag].header, period, 8);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_EVENTSCENE_FLAG(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t unique = 0;
  std::int32_t scene = 0;
  std::uint8_t value = 0;
  if (!reader.ReadI16(0, unique) || !reader.ReadI32(4, scene) || !reader.ReadU8(8, value)) return;
  if (pclCM == nullptr || pclPIF == nullptr) return;
  const int id = pclCM->GetIDByUnique(unique);
  cltPersonInfo* person = pclCM->IsValidID(id) ? pclPIF->GetPersonInfo(id) : nullptr;
  if (person == nullptr || scene < 0 || scene > 63) return;
  std::uint32_t& word = person->progressFlags[scene / 32];
  const std::uint32_t bit = 1u << (scene % 32);
  if (value != 0)
    word |= bit;
  else
    word &= ~bit;
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_EVENTSCENE_START(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t scene = 0;
  if (!reader.ReadI32(0, scene)) return;
  const cltPersonInfo* person = pclPIF != nullptr ? pclPIF->GetPersonInfo(1) : nullptr;
  const bool seen = person != nullptr && scene >= 0 && scene <= 63 &&
                    (person->progressFlags[scene / 32] & (1u << (scene % 32))) != 0;
  if (scene > 63 || !seen) m_iStartedEventScene = scene;
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_NAMECOLOR(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t unique = 0;
  std::uint8_t colour = 0, reset = 0;
  if (!reader.ReadI32(0, unique) || !reader.ReadU8(12, colour) || !reader.ReadU8(13, reset)) return;
  if (pclCM == nullptr || pclPIF == nullptr) return;
  const int id = pclCM->GetIDByUnique(unique);
  cltPersonInfo* person =
      pclCM->IsValidID(id) && pclCM->GetChar(id) != nullptr ? pclPIF->GetPersonInfo(id) : nullptr;
  if (person == nullptr) return;
  person->basic.pair1024[1] = colour;
  if (reset == 1) {
    std::memset(person->titleBits[1], 0, sizeof(person->titleBits[1]));
    handlers::Line(*this, GetNotifyText(1133), 1);
    PlaySound(4, 0, 0);
  } else if (colour < 224) {
    person->titleBits[1][colour / 32] |= 1u << (colour % 32);
  }
  if (unique == m_HeroCharUnique) {
    if (auto* info = handlers::Window(*this, kPersonalInfoDialogId)) info->Call("RefreshNameColour");
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_OPTIONFLAGS(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t unique = 0;
  std::uint32_t flags = 0;
  if (!reader.ReadI32(0, unique) || !reader.ReadU32(4, flags)) return;
  if (pclCM == nullptr || pclPIF == nullptr) return;
  const int id = pclCM->GetIDByUnique(unique);
  if (!pclCM->IsClientID(id)) return;
  cltCharCommon* character = pclCM->GetChar(id);
  cltPersonInfo* person = pclPIF->GetPersonInfo(id);
  if (character == nullptr || person == nullptr) return;
  person->SetOptionFlags(flags);
  character->RebuildModel();
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_PERSON_FLAGBYTE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::uint8_t value = 0;
  if (!reader.ReadU8(0, value) || pclPIF == nullptr) return;
  if (cltPersonInfo* person = pclPIF->GetPersonInfo(1)) person->basic.value1104 = value;
}
