// Chat lines (274), the chat window's channel masks (282), whispers (286,
// 287) and the private-chat room notice (292).
#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "game/char/cltCharManager.h"
#include "presentation/cltClientConfig.h"
#include "support/TextTables.h"

namespace {

constexpr int kPartyDialogId = 13;
constexpr int kFirstPrivateChatDialog = 58;
constexpr int kPrivateChatWindows = 10;
constexpr std::int16_t kNameLimit = 24;
constexpr std::size_t kChatTextChars = 256;
constexpr std::size_t kPeerNameChars = 24;
constexpr std::uint32_t kHiddenChatBit = 2048;

// The sound of a chat kind and whether it waits for others' lines only.
struct ChatSound {
  std::int32_t sound;
  bool othersOnly;
};

ChatSound SoundOfKind(std::int16_t kind) {
  switch (kind) {
    case 6:
    case 11:
    case 13:
      return {14, true};
    case 9:
      return {15, true};
    case 16:
      return {16, false};
    case 19:
    case 21:
      return {17, false};
    default:
      return {0, false};
  }
}

// A whisper peer: its id, name and the message that came with it.
void ReceiveWhisper(cltClient& client, const cltMsgReader& reader, std::size_t messageAt,
                    std::size_t messageChars, std::size_t extraAt, bool sentByMe) {
  std::int32_t peerId = 0;
  if (!reader.ReadI32(4, peerId)) return;
  if (peerId <= 0) {
    client.ShowNotifyMsg(handlers::Str(GetMessageBoxText(194)), handlers::Str(GetMessageBoxText(195)), 1);
    return;
  }
  std::u16string name;
  std::u16string text;
  std::u16string extra;
  reader.ReadText(8, kPeerNameChars, name);
  reader.ReadText(messageAt, messageChars, text);
  // The extra text runs to the end of the payload at most.
  if (reader.PayloadSize() > extraAt) reader.ReadText(extraAt, (reader.PayloadSize() - extraAt) / 2, extra);
  if (auto* window = handlers::CreatedWindow(client, kFirstPrivateChatDialog)) {
    window->CallText(std::string("ReceiveWhisper ") + (sentByMe ? "1" : "0") + " " + std::to_string(peerId),
                     name + u"|" + text + u"|" + extra);
  }
}

}  // namespace

void cltClient::DoMsg_GAMEMSG_RESPONSE_CHAT(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t speaker = 0, nameLength = 0, kind = 0;
  std::int32_t textKey = 0;
  std::uint8_t asNotice = 0;
  std::u16string whole;
  if (!reader.ReadI16(2, speaker) || !reader.ReadI16(4, nameLength) || !reader.ReadI16(6, kind) ||
      !reader.ReadI32(8, textKey) || !reader.ReadU8(20, asNotice) ||
      !reader.ReadText(22, kChatTextChars, whole))
    return;
  // The name takes 0..23 characters.
  if (nameLength < 0 || nameLength >= kNameLimit) return;
  const std::size_t split = std::min<std::size_t>(static_cast<std::size_t>(nameLength), whole.size());
  const std::u16string name = whole.substr(0, split);
  const std::u16string text = whole.substr(split);

  const bool heroExists = pclCM != nullptr && pclCM->IsValidID(cltCharManager::kHeroID);
  const bool chatSound = pclConfig ? pclConfig->m_bChatSound : true;
  const ChatSound sound = SoundOfKind(kind);
  if (sound.sound != 0) {
    const bool fromOther = heroExists && speaker != 0 && speaker != m_HeroCharUnique;
    if (chatSound && (!sound.othersOnly || fromOther)) PlaySound(sound.sound, 0, 0);
  }
  bool addLine = true;
  if (kind == 9) {
    const cltHandlerWindow* party = handlers::Window(*this, kPartyDialogId);
    addLine = party != nullptr && party->GetValue("heroMember") != 0;
  } else if (kind == 1 && m_Hero.battleFieldIndex >= 0 && (m_Hero.status & kHiddenChatBit) != 0) {
    return;
  }
  if (addLine) AddChatText(name.c_str(), speaker, text.c_str(), kind);
  if (asNotice == 1) handlers::Line(*this, text.c_str(), 0);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_CHATFILTER(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t channels = 0, tabs = 0;
  if (!reader.ReadI32(0, channels) || !reader.ReadI32(4, tabs)) return;
  auto* chat = handlers::Window(*this, handlers::kChatDialogId);
  if (chat == nullptr) return;
  for (int i = 0; i < 10; ++i)
    chat->SetValue("channel" + std::to_string(i), channels == 0 || (channels & (1 << i)) != 0 ? 1 : 0);
  for (int i = 0; i < 9; ++i)
    chat->SetValue("tab" + std::to_string(i), tabs == 0 || (tabs & (1 << i)) != 0 ? 1 : 0);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_WHISPER_SENT(const std::uint8_t* message) {
  ReceiveWhisper(*this, cltMsgReader(message), 64, 256, 576, true);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_WHISPER(const std::uint8_t* message) {
  ReceiveWhisper(*this, cltMsgReader(message), 64, 101, 266, false);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_ROOM_NOTICE(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::uint8_t index = 0;
  if (!reader.ReadU8(4, index)) return;
  const auto windowIndex = static_cast<std::int8_t>(index);
  if (windowIndex < 0 || windowIndex >= kPrivateChatWindows) return;
  if (auto* window = handlers::Window(*this, kFirstPrivateChatDialog + windowIndex))
    window->CallText("ShowRoomText", handlers::Str(GetInterfaceText(996)));
}
