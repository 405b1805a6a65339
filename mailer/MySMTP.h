#pragma once
// The mail job: one report mail with at most one attached file, sent to one
// recipient through the report SMTP server.
#include <cstdint>
#include <string>
#include <string_view>

#include "mailer/CSMTPAttachment.h"
#include "mailer/CSMTPConnection.h"
#include "mailer/CSMTPMessage.h"

class MySMTP {
 public:
  MySMTP() = default;
  virtual ~MySMTP() = default;
  MySMTP(const MySMTP&) = delete;
  MySMTP& operator=(const MySMTP&) = delete;

  // Stores the texts; refuses (storing nothing) when the host, the sender
  // address, the recipient address or the subject is empty. An empty
  // attachment path means no attachment.
  bool SetParameters(std::string_view host, std::string_view senderName, std::string_view senderAddress,
                     std::string_view recipientName, std::string_view recipientAddress,
                     std::string_view subject, std::string_view attachmentPath);
  // The server's port and the AUTH LOGIN credentials.
  void SetServerLogin(std::uint16_t port, std::string user, std::string password);
  void SetBody(std::string_view text);

  // Connects, logs in, sends the mail and ends the session with QUIT; true
  // when the server accepted the mail and answered QUIT. After a failure the
  // connection is left as it is.
  bool Send();

  // Whether the file to attach was read into the mail (true when there is
  // none). Meaningful after Send; when false the mail went out with an empty
  // attachment part.
  bool AttachmentLoaded() const { return attachmentLoaded_; }
  const CSMTPConnection& Connection() const { return connection_; }

 private:
  CSMTPAttachment attachment_;
  CSMTPMessage message_;
  CSMTPConnection connection_;
  std::string host_;
  std::string subject_;
  std::string attachmentPath_;
  std::string senderName_;
  std::string senderAddress_;
  std::string recipientName_;
  std::string recipientAddress_;
  std::string body_;
  std::uint16_t port_ = 0;
  bool attachmentLoaded_ = true;
};
