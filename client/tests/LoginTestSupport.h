#pragma once
// Test support of the login road: a login server and a game server
// scripted on loopback (on top of the socket library's scripted server),
// the payloads they send, a front end that records what the client asks of
// its windows, and the few text-table entries the login shows.
#include <cstdint>
#include <string>
#include <vector>

#include "client/login/cltLoginFrontEnd.h"
#include "net/tests/server/ScriptedServer.h"

namespace logintest {

// A payload built field by field (little-endian) in a zero-filled block.
class Payload {
 public:
  explicit Payload(std::size_t size) : bytes_(size, 0) {}
  Payload& U8(std::size_t at, std::uint8_t v);
  Payload& U16(std::size_t at, std::uint16_t v);
  Payload& I32(std::size_t at, std::int32_t v);
  Payload& Text(std::size_t at, const std::u16string& text);
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

struct LoginResult {
  std::int32_t result = 1;
  std::int32_t account = 0;
  std::int16_t grade = 0;
  std::int32_t blockKind = 0;
  std::int32_t blockTime[5] = {0, 0, 0, 0, 0};
  std::u16string blockReason;
  std::u16string hint;
  std::u16string webName;
  std::u16string webText;
  std::u16string loginKey;
  std::uint8_t loginKind = 0;
};
// The 976-byte payload of message 1000.
std::vector<std::uint8_t> LoginResultPayload(const LoginResult& r);

struct World {
  std::int32_t id = 0;
  std::u16string key;
  std::u16string address;
  std::uint16_t port = 0;
  std::uint16_t kind = 0;
  std::uint8_t listing = 1;  // listed for every account
};
std::vector<std::uint8_t> WorldRecord(const World& w);
// Message 1002's payload: a u16 count and the records.
std::vector<std::uint8_t> WorldListPayload(const std::vector<World>& worlds);
// A whole received message as the client's handlers see it.
std::vector<std::uint8_t> MakeMessage(std::uint16_t number, const std::vector<std::uint8_t>& payload);

// A server of the tests that can wait for one message number.
class ScriptedPeer : public nettest::ScriptedServer {
 public:
  // Receives the next message of the given number, skipping others (the
  // keep-alive pairs); false on time-out.
  bool ReceiveNumber(std::uint16_t number, nettest::DecodedMessage& out, std::uint32_t timeoutMs);
};

// The login server of the tests.
class ScriptedLoginServer : public ScriptedPeer {
 public:
  bool SendResult(const LoginResult& r) { return SendMessage(1000, LoginResultPayload(r)); }
  bool SendNotice(const std::u16string& text);
  bool SendWorldList(const std::vector<World>& worlds) { return SendMessage(1002, WorldListPayload(worlds)); }
};

// The game server of the tests: it sends the person data message (28) and
// records the order messages (33) it receives.
class ScriptedGameServer : public ScriptedPeer {
 public:
  static constexpr std::uint16_t kPersonDataMessage = 28;
  static constexpr std::uint16_t kOrderMessage = 33;
  bool SendPersonData(const std::vector<std::uint8_t>& payload) {
    return SendMessage(kPersonDataMessage, payload);
  }
  // Waits for the next order message and keeps its payload in `orders`.
  bool ReceiveOrder(std::uint32_t timeoutMs);
  std::vector<std::vector<std::uint8_t>> orders;
};

// Records every request of the client as one line of text.
class RecordingFrontEnd : public cltLoginFrontEnd {
 public:
  void SetLoginStatus(const std::u16string& text) override;
  void HideLoginWindow() override;
  void ClearLoginPending() override;
  void ShowServerNotice(const std::u16string& text) override;
  void ShowNotifyMsg(const std::u16string& title, const std::u16string& text) override;
  void ShowMsgBox(const std::u16string& title, const std::u16string& text, std::int32_t kind) override;
  void AddNoticeLine(const std::u16string& text, std::int32_t colourKind) override;
  void PlaySound(std::int32_t effect) override;
  void OpenServiceWebPage(std::int32_t kind) override;
  bool HasWorldList() override { return worldListExists; }
  std::size_t WorldRowCount() override { return rows.size(); }
  std::u16string WorldRowName(std::size_t row) override { return rows[row].name; }
  std::int32_t WorldRowStatus(std::size_t row) override { return rows[row].status; }
  void SetWorldRowStatus(std::size_t row, std::int32_t status) override { rows[row].status = status; }
  void MarkWorldListChanged() override;
  std::int32_t ChosenWorldNumber() override { return chosenWorld; }
  void EnterChosenWorldNow() override;
  bool OpenWorldList() override;
  void HideWorldList() override;
  void ShowQueuePosition(std::int32_t position, std::uint32_t frameTime) override;
  void CloseQueueWindow() override;
  void OpenSecondPassRegist() override;
  void OpenSecondPassConfirm(const std::u16string& hint) override;
  void CloseSecondPassWindows() override;
  void CloseSecurityCard() override;
  void ShowSecurityCardCells(std::int32_t first, std::int32_t second, std::int32_t third) override;
  void SecurityCardBackToLogin() override;
  bool OpenCharacterSelect() override;
  void ResetForLoginScreen() override;
  // The login window: its state (taking 1 turns it to 0) and record; its
  // messages are recorded as "login:<text>" (with "|float" when floating).
  std::int32_t TakeLoginDialogState() override;
  cltLoginRecord GetLoginRecord() override { return loginRecord; }
  void ShowLoginMessage(const std::u16string* text, bool floating) override;
  bool IsLoginWindowShown() override { return loginShown; }
  bool IsWorldChosen() override { return worldChosen; }
  // Presses OK in the login window with an account, a password and a code.
  void PressLogin(const std::u16string& account, const std::u16string& password, std::uint8_t code);

  // The lines since the last call.
  std::vector<std::string> Take();
  bool Has(const std::string& line) const;

  struct Row {
    std::u16string name;
    std::int32_t status = -1;
  };
  std::vector<Row> rows;
  bool worldListExists = true;
  bool worldListShown = false;
  bool charSelectShown = false;
  std::int32_t chosenWorld = 0;
  std::int32_t loginDialogState = 0;
  cltLoginRecord loginRecord;
  bool loginShown = false;
  bool worldChosen = false;
  std::vector<std::string> lines;
};

// Loads the Notify, MessageBox and Interface entries the login shows, each
// reading as its table letter and key ("N185", "M206", "I977"); some carry
// placeholders. Once per program.
void LoadLoginTexts();

// Writes a "ServerIP.ndt" with one row and returns its path.
std::string WriteServerTable(const std::string& primary, const std::string& alternative);

}  // namespace logintest
