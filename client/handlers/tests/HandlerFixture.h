#pragma once
// A started client whose sends and sounds are recorded, with the text
// tables the handlers show (each entry reads as its table letter and key,
// some as templates), and helpers that build received messages and read
// back what the handlers did.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/cltClient.h"
#include "client/handlers/cltHandlerWindow.h"
#include "client/tests/LoginTestSupport.h"
#include "net/cltMsg.h"
#include "platform/Window.h"

namespace handlertest {

// The client with its game-server sends and sound requests recorded.
class RecordingClient : public cltClient {
 public:
  using cltClient::cltClient;
  int SendMsg(const cltMsg& message) override {
    sent.emplace_back(message.Data(), message.Data() + message.Length());
    return 1;
  }
  void PlaySound(std::int32_t effect, std::int32_t a, std::int32_t b) override {
    sounds.push_back(effect);
    cltClient::PlaySound(effect, a, b);
  }
  // The numbers of the sent messages, in order.
  std::vector<std::uint16_t> SentNumbers() const;
  std::vector<std::vector<std::uint8_t>> sent;
  std::vector<std::int32_t> sounds;
};

// Loads the Notify, MessageBox, Interface and TextMgr tables of the tests
// (once per program).
void LoadHandlerTexts();

// A 148-byte character entry.
struct CharEntry {
  std::uint16_t kind = 1;
  std::uint8_t level = 5;
  std::int32_t life = 100;
  std::int32_t unique = 0;
  std::int16_t map = 1;
  std::int16_t x = 10;
  std::int16_t y = 20;
  std::int16_t orderState = 1;
  std::uint32_t flags = 0;
};
std::vector<std::uint8_t> CharEntryBytes(const CharEntry& e);

// The payload of world settings (343) for a service code and flag word.
std::vector<std::uint8_t> WorldSettingsPayload(std::int16_t serviceCode, std::uint32_t flags);

class HandlerFixture : public ::testing::Test {
 protected:
  static constexpr std::int32_t kHeroPersonId = 777;
  static constexpr std::int32_t kServiceCode = 2;

  void SetUp() override;
  void TearDown() override;

  // Hands one received message to the client.
  void Receive(std::uint16_t number, const std::vector<std::uint8_t>& payload);
  // The text-motion lines as "kind:text".
  std::vector<std::string> Lines() const;
  // The window of an id when it exists (nothing is created).
  cltHandlerWindow* ExistingWindow(int dialogId) const;
  // Frame time moves on by ms.
  void Advance(std::uint32_t ms);

  platform::WindowHandle window = nullptr;
  std::unique_ptr<RecordingClient> client;
  logintest::RecordingFrontEnd front;
  std::uint32_t now = 5000000;
};

// A payload under construction: little-endian fields at byte offsets.
class Bytes {
 public:
  explicit Bytes(std::size_t size) : m_Bytes(size, 0) {}
  Bytes& U8(std::size_t at, std::uint8_t v) {
    m_Bytes.at(at) = v;
    return *this;
  }
  Bytes& U16(std::size_t at, std::uint16_t v) {
    return U8(at, static_cast<std::uint8_t>(v)).U8(at + 1, static_cast<std::uint8_t>(v >> 8));
  }
  Bytes& I16(std::size_t at, std::int16_t v) { return U16(at, static_cast<std::uint16_t>(v)); }
  Bytes& I32(std::size_t at, std::int32_t v) {
    return U16(at, static_cast<std::uint16_t>(v))
        .U16(at + 2, static_cast<std::uint16_t>(static_cast<std::uint32_t>(v) >> 16));
  }
  Bytes& I64(std::size_t at, std::int64_t v) {
    return I32(at, static_cast<std::int32_t>(v))
        .I32(at + 4, static_cast<std::int32_t>(static_cast<std::uint64_t>(v) >> 32));
  }
  Bytes& Text(std::size_t at, const std::u16string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) U16(at + 2 * i, text[i]);
    return *this;
  }
  Bytes& Block(std::size_t at, const std::vector<std::uint8_t>& block) {
    for (std::size_t i = 0; i < block.size(); ++i) m_Bytes.at(at + i) = block[i];
    return *this;
  }
  const std::vector<std::uint8_t>& Get() const { return m_Bytes; }
  std::vector<std::uint8_t>& Get() { return m_Bytes; }

 private:
  std::vector<std::uint8_t> m_Bytes;
};

// The notice-window lines the front end recorded ("notify:title|text").
std::vector<std::string> Notices(const logintest::RecordingFrontEnd& front);

// A text of the UTF-8 test strings.
std::u16string U(const std::string& text);

}  // namespace handlertest
