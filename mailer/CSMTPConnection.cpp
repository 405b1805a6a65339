#include "mailer/CSMTPConnection.h"

#include <algorithm>
#include <cstring>

#include "mailer/Base64Coder.h"
#include "mailer/CSMTPAddress.h"
#include "mailer/CSMTPMessage.h"
#include "mailer/LocalHostName.h"
#include "platform/Clock.h"
#include "platform/Thread.h"

namespace {

constexpr std::uint32_t kPollStepMs = 250;
constexpr std::size_t kReplyBufferSize = 256;
constexpr std::size_t kReplyGrowth = 4096;
constexpr std::size_t kMaxHostNameBytes = 100;

// The reply code: the first three characters read as a decimal number.
int ReplyCode(std::string_view text) {
  int code = 0;
  for (std::size_t i = 0; i < 3 && i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') break;
    code = code * 10 + (text[i] - '0');
  }
  return code;
}

std::string LoginLine(std::string_view text) {
  return Base64Coder::Encode(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                             Base64Coder::kNoLineBreaks) +
         "\r\n";
}

}  // namespace

CSMTPConnection::~CSMTPConnection() {
  if (connected_) Disconnect();
  socket_.Close();
}

void CSMTPConnection::SetLogin(std::string user, std::string password) {
  user_ = std::move(user);
  password_ = std::move(password);
}

bool CSMTPConnection::SendText(std::string_view text) {
  return text.empty() || socket_.Send(text.data(), text.size());
}

bool CSMTPConnection::Fail(std::string_view text) {
  lastReply_.assign(text);
  return false;
}

bool CSMTPConnection::Connect(std::string_view host, std::uint16_t port) {
  if (!socket_.Connect(host, port)) return false;
  connected_ = true;

  std::string hostName = LocalHostName();
  if (hostName.size() > kMaxHostNameBytes) hostName.resize(kMaxHostNameBytes);
  if (hostName.empty()) hostName = "localhost";

  const bool loggedIn = ExpectReply(220) && SendText("HELO " + hostName + "\r\n") && ExpectReply(250) &&
                        SendText("AUTH LOGIN\r\n") && ExpectReply(334) && SendText(LoginLine(user_)) &&
                        ExpectReply(334) && SendText(LoginLine(password_)) && ExpectReply(235);
  if (!loggedIn) {
    Disconnect();  // the server sees an orderly end even after a refusal
    return false;
  }
  return true;
}

bool CSMTPConnection::SendRecipient(const CSMTPAddress& recipient) {
  return SendText("RCPT TO:<" + recipient.address + ">\r\n") && ExpectReply(250);
}

bool CSMTPConnection::SendMessage(const CSMTPMessage& message) {
  if (!SendText("MAIL FROM:<" + message.from.address + ">\r\n") || !ExpectReply(250)) {
    return false;
  }
  for (const RecipientKind kind : {RecipientKind::To, RecipientKind::Cc, RecipientKind::Bcc}) {
    const int count = message.GetRecipientCount(kind);
    for (int i = 0; i < count; ++i) {
      if (!SendRecipient(message.GetRecipient(i, kind))) return false;
    }
  }
  if (!SendText("DATA\r\n") || !ExpectReply(354)) return false;
  if (!message.WriteContent([this](std::string_view piece) { return SendText(piece); })) {
    return false;
  }
  return SendText("\r\n.\r\n") && ExpectReply(250);
}

bool CSMTPConnection::Disconnect() {
  bool answered = false;
  if (connected_) {
    SendText("QUIT\r\n");  // the reply is awaited even when this send failed
    answered = ExpectReply(221);
    connected_ = false;
  }
  socket_.Close();
  return answered;
}

bool CSMTPConnection::ExpectReply(int expectedCode) {
  char buffer[kReplyBufferSize];
  std::unique_ptr<char[]> grown;
  return ReadReply(buffer, sizeof(buffer), "\r\n", expectedCode, grown, kReplyGrowth);
}

bool CSMTPConnection::ReadReply(char* buffer, std::size_t bufferSize, std::string_view terminator,
                                int expectedCode, std::unique_ptr<char[]>& grown, std::size_t growBy) {
  if (buffer == nullptr || bufferSize < 2 || growBy == 0) return Fail({});
  char* text = buffer;
  std::size_t size = bufferSize;
  std::size_t count = 0;
  text[0] = '\0';
  std::uint32_t lastActivity = platform::TimeGetTime();

  for (;;) {
    const std::uint32_t idle = platform::TimeGetTime() - lastActivity;
    if (idle > replyTimeoutMs_) return Fail({text, count});

    bool readable = false;
    const std::uint32_t wait = std::min(kPollStepMs, replyTimeoutMs_ - idle + 1);
    if (!socket_.IsReadable(readable, wait)) return Fail({text, count});
    if (!readable) continue;

    const std::size_t room = size - count - 1;
    const int got = socket_.Receive(text + count, static_cast<int>(room));
    if (got < 0) return Fail({text, count});
    if (got == 0) {
      // The server closed: nothing more will come, but the step still fails
      // only at the time-out. Sleep rather than poll a closed socket hot.
      platform::SleepMs(kPollStepMs);
      continue;
    }
    count += static_cast<std::size_t>(got);
    lastActivity = platform::TimeGetTime();
    text[count] = '\0';

    if (std::string_view(text, count).find(terminator) != std::string_view::npos) break;
    if (count + 1 == size) {
      if (size + growBy > kMaxReplyBytes) return Fail({text, count});
      auto larger = std::make_unique<char[]>(size + growBy);
      std::memcpy(larger.get(), text, count + 1);
      grown = std::move(larger);  // frees the previous grown buffer
      text = grown.get();
      size += growBy;
    }
  }

  const std::size_t length = count >= terminator.size() ? count - terminator.size() : 0;
  const std::string_view reply(text, length);
  lastReplyCode_ = ReplyCode(reply);
  if (lastReplyCode_ == expectedCode) return true;
  return Fail(reply);
}
