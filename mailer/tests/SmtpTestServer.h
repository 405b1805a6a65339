#pragma once
// The real SMTP server of the end-to-end tests: Debian's aiosmtpd, run by
// smtp_test_server.py on 127.0.0.1 with AUTH LOGIN, storing what it receives.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "platform/Process.h"

class SmtpTestServer {
 public:
  static constexpr const char* kUser = "reporter@verimonde.test";
  static constexpr const char* kPassword = "qwertyuio";

  struct Options {
    std::string password = kPassword;  // the only password accepted
    std::string rejectRecipient;       // refused with 550 at RCPT TO
  };

  SmtpTestServer();
  explicit SmtpTestServer(const Options& options);
  ~SmtpTestServer();

  bool Running() const { return port_ != 0; }
  std::uint16_t Port() const { return port_; }

  struct Mail {
    std::string raw;                                     // the content as received
    std::string info;                                    // the server's JSON parse of it
    std::vector<std::vector<std::uint8_t>> attachments;  // decoded by the server
  };
  std::vector<Mail> Mails() const;
  // One line per SMTP command the server saw.
  std::vector<std::string> Journal() const;

 private:
  TestFolder folder_;
  std::unique_ptr<platform::Process> process_;
  std::uint16_t port_ = 0;
};

// A loopback port on which nothing listens.
std::uint16_t UnusedPort();
