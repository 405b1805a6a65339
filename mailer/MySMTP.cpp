#include "mailer/MySMTP.h"

bool MySMTP::SetParameters(std::string_view host, std::string_view senderName, std::string_view senderAddress,
                           std::string_view recipientName, std::string_view recipientAddress,
                           std::string_view subject, std::string_view attachmentPath) {
  if (host.empty() || senderAddress.empty() || recipientAddress.empty() || subject.empty()) {
    return false;
  }
  host_ = host;
  senderName_ = senderName;
  senderAddress_ = senderAddress;
  recipientName_ = recipientName;
  recipientAddress_ = recipientAddress;
  subject_ = subject;
  attachmentPath_ = attachmentPath;
  return true;
}

void MySMTP::SetServerLogin(std::uint16_t port, std::string user, std::string password) {
  port_ = port;
  connection_.SetLogin(std::move(user), std::move(password));
}

void MySMTP::SetBody(std::string_view text) { body_ = text; }

bool MySMTP::Send() {
  if (!connection_.Connect(host_, port_)) return false;

  message_.from = CSMTPAddress(senderName_, senderAddress_);
  message_.AddRecipient(CSMTPAddress(recipientName_, recipientAddress_), RecipientKind::To);
  message_.subject = subject_;
  message_.SetText(body_);
  if (!attachmentPath_.empty()) {
    // A file that cannot be read still goes out, as an empty part.
    attachmentLoaded_ = attachment_.LoadFile(attachmentPath_);
    message_.AddAttachment(&attachment_);
  }

  if (!connection_.SendMessage(message_)) return false;
  return connection_.Disconnect();
}
