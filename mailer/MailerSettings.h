#pragma once
// The mailer's settings, read from "ReportMailer.conf" next to the program.
//
// The file holds one key=value a line. Blank lines and lines that begin with
// '#' or ';' are comments; blanks around keys and values are dropped; a later
// line replaces an earlier one with the same key. Every key must be there:
//
//   start_code=123456             six digits: the last word of the command line
//   smtp_server=mail.example.com  host name or dotted IPv4 address
//   smtp_port=2525
//   sender_name=From Verlog       display names (may be empty)
//   sender_address=reporter@example.com
//   recipient_name=DUMP
//   recipient_address=dump@example.com
//   login_user=reporter@example.com   AUTH LOGIN user name and password
//   login_password=...
//
// Only the sender and recipient names may be empty. No value may hold control
// characters. The password is never shown or logged.
#include <cstdint>
#include <string>
#include <string_view>

class MailerSettings {
 public:
  static constexpr std::string_view kFileName = "ReportMailer.conf";

  // Reads and checks the file. On failure `problem` says what is wrong (which
  // keys are missing or bad, never a value) and the settings are unusable.
  bool Load(std::string_view path, std::string& problem);

  std::string startCode;
  std::string server;
  std::uint16_t port = 0;
  std::string senderName;
  std::string senderAddress;
  std::string recipientName;
  std::string recipientAddress;
  std::string loginUser;
  std::string loginPassword;
};
