#pragma once
// One mail: sender, recipients by kind, subject, a text body and file
// attachments, and the bytes that go between DATA and the end of data.
//
// With attachments the body is multipart/mixed: the text as the first part,
// then one base64 part per attachment, all separated by "#BOUNDARY#". Without
// attachments it is plain text. All texts are 8-bit and sent as they are.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "mailer/CSMTPAddress.h"

class CSMTPAttachment;

enum class RecipientKind : int { To = 0, Cc = 1, Bcc = 2 };

class CSMTPMessage {
 public:
  static constexpr std::string_view kBoundary = "#BOUNDARY#";

  CSMTPMessage() = default;
  virtual ~CSMTPMessage() = default;

  // Appends a copy; its index in the list of that kind, -1 for an unknown kind.
  int AddRecipient(const CSMTPAddress& recipient, RecipientKind kind);
  int GetRecipientCount(RecipientKind kind) const;
  // Throws std::invalid_argument for an index outside the list or an unknown kind.
  CSMTPAddress GetRecipient(int index, RecipientKind kind) const;

  // The attachment is not owned: it must live until the message has been
  // sent. -1 for a null attachment.
  int AddAttachment(const CSMTPAttachment* attachment);
  int GetAttachmentCount() const { return static_cast<int>(attachments_.size()); }

  // Stores the body, dot-stuffed for the SMTP transfer.
  void SetText(std::string_view text);
  const std::string& GetText() const { return body_; }

  // Every line that begins with '.' gets a second one in front.
  static std::string StuffDots(std::string_view text);

  // The header block, ending with its empty line.
  virtual std::string BuildHeader() const;

  // Hands the content (header block, parts, closing boundary) piece by piece
  // to `write`; stops and returns false when `write` does.
  bool WriteContent(const std::function<bool(std::string_view)>& write) const;

  // Set directly by the caller.
  CSMTPAddress from;
  std::string subject;
  std::string xMailer = "CSMTPConnection v1.3";
  CSMTPAddress replyTo;  // left out of the header while its mailbox is empty

 private:
  std::vector<CSMTPAddress>* List(RecipientKind kind);
  const std::vector<CSMTPAddress>* List(RecipientKind kind) const;

  std::string body_;
  std::vector<CSMTPAddress> to_, cc_, bcc_;
  std::vector<const CSMTPAttachment*> attachments_;
};
