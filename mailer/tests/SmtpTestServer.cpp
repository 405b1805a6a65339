#include "SmtpTestServer.h"

#include <charconv>

#include "platform/FileSystem.h"
#include "platform/Socket.h"
#include "platform/Thread.h"

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

SmtpTestServer::SmtpTestServer() : SmtpTestServer(Options{}) {}

SmtpTestServer::SmtpTestServer(const Options& options) {
  const std::string ready = folder_.File("port");
  std::string command = Quoted(VM_MAILER_PYTHON) + " " + Quoted(VM_MAILER_SMTP_SERVER) + " --dir " +
                        Quoted(folder_.File("mail")) + " --user " + Quoted(kUser) + " --password " +
                        Quoted(options.password) + " --ready-file " + Quoted(ready) + " --lifetime 300";
  if (!options.rejectRecipient.empty()) {
    command += " --reject-rcpt " + Quoted(options.rejectRecipient);
  }
  process_ = platform::Process::Start(VM_MAILER_PYTHON, command);
  if (!process_) return;
  for (int i = 0; i < 300 && port_ == 0; ++i) {
    const std::string text = ReadText(ready);
    unsigned value = 0;
    if (!text.empty() && std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc() &&
        value > 0 && value < 65536) {
      port_ = static_cast<std::uint16_t>(value);
      break;
    }
    if (process_->Wait(0)) return;  // the server ended before it was ready
    platform::SleepMs(50);
  }
}

SmtpTestServer::~SmtpTestServer() {
  if (process_) {
    process_->Terminate(0);
    process_->Wait(5000);
  }
}

std::vector<SmtpTestServer::Mail> SmtpTestServer::Mails() const {
  std::vector<Mail> mails;
  for (int n = 1;; ++n) {
    const std::string base = folder_.File("mail/" + std::to_string(n));
    if (!platform::FileExists(base + ".eml")) break;
    Mail mail;
    mail.raw = ReadText(base + ".eml");
    mail.info = ReadText(base + ".json");
    for (int k = 0; platform::FileExists(base + ".att" + std::to_string(k)); ++k) {
      mail.attachments.push_back(ReadBytes(base + ".att" + std::to_string(k)));
    }
    mails.push_back(std::move(mail));
  }
  return mails;
}

std::vector<std::string> SmtpTestServer::Journal() const {
  std::vector<std::string> lines;
  const std::string text = ReadText(folder_.File("mail/journal.txt"));
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::uint16_t UnusedPort() {
  platform::TcpSocket probe;
  if (!probe.Listen("127.0.0.1", 0)) return 0;
  const std::uint16_t port = probe.LocalPort();
  probe.Close();
  return port;
}
