#pragma once
// The mailer's SMTP client: one TCP connection to the report server, the
// greeting, HELO, AUTH LOGIN, the transfer of one message and QUIT.
//
// Every exchange is one command line and one awaited reply line with a fixed
// expected code. A different code, a broken connection or a server silent for
// longer than the reply time-out fails the step; the text of the failing reply
// stays available through GetLastReply. All calls block.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "mailer/CMailSocket.h"

class CSMTPAddress;
class CSMTPMessage;

class CSMTPConnection {
 public:
  static constexpr std::uint32_t kReplyTimeoutMs = 2000;
  // Longest reply kept while its line end is awaited; a server that sends
  // more without ending the line fails the step.
  static constexpr std::size_t kMaxReplyBytes = 64 * 1024;

  CSMTPConnection() = default;
  // Ends an open session with QUIT, then closes the socket.
  virtual ~CSMTPConnection();
  CSMTPConnection(const CSMTPConnection&) = delete;
  CSMTPConnection& operator=(const CSMTPConnection&) = delete;

  // The AUTH LOGIN credentials used by Connect.
  void SetLogin(std::string user, std::string password);

  // TCP connect, greeting (220), HELO (250) and AUTH LOGIN (334, 334, 235).
  // A failure after the TCP connect ends the session with QUIT.
  bool Connect(std::string_view host, std::uint16_t port);
  // MAIL FROM, one RCPT TO per recipient (To, then Cc, then Bcc), DATA, the
  // content and the end of data; true when the server accepted the message.
  // The connection stays open either way.
  bool SendMessage(const CSMTPMessage& message);
  // QUIT when a session is open, then closes the socket; true only when the
  // server answered 221.
  bool Disconnect();
  // One RCPT TO for the recipient's mailbox; true on 250.
  bool SendRecipient(const CSMTPAddress& recipient);

  // Reads one reply and compares its code with `expectedCode`.
  virtual bool ExpectReply(int expectedCode);
  // The reading loop under ExpectReply: fills `buffer` (and, once it is full,
  // ever larger buffers kept in `grown`, `growBy` bytes larger each time) until
  // the terminator arrives, then checks the reply code.
  virtual bool ReadReply(char* buffer, std::size_t bufferSize, std::string_view terminator, int expectedCode,
                         std::unique_ptr<char[]>& grown, std::size_t growBy);

  // The text of the last reply that failed, without its final line end.
  std::string GetLastReply() const { return lastReply_; }
  int GetLastReplyCode() const { return lastReplyCode_; }
  bool IsConnected() const { return connected_; }

 private:
  bool SendText(std::string_view text);
  bool Fail(std::string_view text);

  CMailSocket socket_;
  bool connected_ = false;
  std::string lastReply_;
  std::uint32_t replyTimeoutMs_ = kReplyTimeoutMs;
  int lastReplyCode_ = 0;
  std::string user_;
  std::string password_;
};
