#include "mailer/CSMTPMessage.h"

#include <stdexcept>

#include "mailer/CSMTPAttachment.h"
#include "mailer/MailDate.h"

namespace {

std::string JoinHeaderTexts(const std::vector<CSMTPAddress>& list) {
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text.push_back(',');
    text += list[i].ToHeaderText();
  }
  return text;
}

}  // namespace

std::vector<CSMTPAddress>* CSMTPMessage::List(RecipientKind kind) {
  switch (kind) {
    case RecipientKind::To:
      return &to_;
    case RecipientKind::Cc:
      return &cc_;
    case RecipientKind::Bcc:
      return &bcc_;
  }
  return nullptr;
}

const std::vector<CSMTPAddress>* CSMTPMessage::List(RecipientKind kind) const {
  switch (kind) {
    case RecipientKind::To:
      return &to_;
    case RecipientKind::Cc:
      return &cc_;
    case RecipientKind::Bcc:
      return &bcc_;
  }
  return nullptr;
}

int CSMTPMessage::AddRecipient(const CSMTPAddress& recipient, RecipientKind kind) {
  std::vector<CSMTPAddress>* list = List(kind);
  if (list == nullptr) return -1;
  list->push_back(recipient);
  return static_cast<int>(list->size()) - 1;
}

int CSMTPMessage::GetRecipientCount(RecipientKind kind) const {
  const auto* list = List(kind);
  return list == nullptr ? 0 : static_cast<int>(list->size());
}

CSMTPAddress CSMTPMessage::GetRecipient(int index, RecipientKind kind) const {
  const auto* list = List(kind);
  if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->size()) {
    throw std::invalid_argument("CSMTPMessage::GetRecipient: no such recipient");
  }
  return (*list)[static_cast<std::size_t>(index)];
}

int CSMTPMessage::AddAttachment(const CSMTPAttachment* attachment) {
  if (attachment == nullptr) return -1;
  attachments_.push_back(attachment);
  return static_cast<int>(attachments_.size()) - 1;
}

void CSMTPMessage::SetText(std::string_view text) { body_ = StuffDots(text); }

std::string CSMTPMessage::StuffDots(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  bool lineStart = true;
  for (const char c : text) {
    if (lineStart && c == '.') out.push_back('.');
    out.push_back(c);
    lineStart = c == '\n';
  }
  return out;
}

std::string CSMTPMessage::BuildHeader() const {
  std::string header;
  header += "From: " + from.ToHeaderText() + "\r\n";
  header += "To: " + JoinHeaderTexts(to_) + "\r\n";
  if (!cc_.empty()) header += "Cc: " + JoinHeaderTexts(cc_) + "\r\n";
  header += "Subject: " + subject + "\r\n";
  header += "Date: " + MailDate::Now() + "\r\n";
  header += "X-Mailer: " + xMailer + "\r\n";
  if (!replyTo.address.empty()) header += "Reply-To: " + replyTo.ToHeaderText() + "\r\n";
  if (!attachments_.empty()) {
    header += "MIME-Version: 1.0\r\nContent-type: multipart/mixed; boundary=\"";
    header += kBoundary;
    header += "\"\r\n";
  } else {
    header += "MIME-Version: 1.0\r\nContent-type: text/plain; charset=EUC-KR\r\n";
  }
  header += "\r\n";
  return header;
}

bool CSMTPMessage::WriteContent(const std::function<bool(std::string_view)>& write) const {
  const std::string boundary(kBoundary);
  if (!write(BuildHeader())) return false;
  if (!attachments_.empty()) {
    if (!write("\r\n--" + boundary +
               "\r\nContent-Type: text/plain; charset=us-ascii\r\n"
               "Content-Transfer-Encoding: quoted-printable\r\n\r\n")) {
      return false;
    }
  }
  if (!write(body_)) return false;
  for (const CSMTPAttachment* attachment : attachments_) {
    const std::string part = "\r\n\r\n--" + boundary +
                             "\r\nContent-Type: application/octet-stream; name=" + attachment->GetFileName() +
                             "\r\nContent-Transfer-Encoding: base64\r\n"
                             "Content-Disposition: attachment; filename=" +
                             attachment->GetTitle() + "\r\n\r\n";
    if (!write(part)) return false;
    if (!attachment->EncodedText().empty() && !write(attachment->EncodedText())) return false;
  }
  if (!attachments_.empty() && !write("\r\n--" + boundary + "--")) return false;
  return true;
}
