#include "MailerRun.h"

#include "SmtpTestServer.h"
#include "mailer/CApp.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace mailer_test {

Installation::Installation(std::uint16_t port) {
  settings_ = std::string("# test installation\n") + "start_code=" + kStartCode + "\n" +
              "smtp_server=127.0.0.1\n" + "smtp_port=" + std::to_string(port) + "\n" +
              "sender_name=From Verlog\n" + "sender_address=" + SmtpTestServer::kUser + "\n" +
              "recipient_name=DUMP\n" + "recipient_address=" + kReportMailbox + "\n" +
              "login_user=" + SmtpTestServer::kUser + "\n" + "login_password=" + SmtpTestServer::kPassword +
              "\n";
  WriteSettings(settings_);
}

void Installation::WriteSettings(const std::string& text) { folder_.Write("ReportMailer.conf", text); }

std::string Installation::WriteCrashFiles() {
  const std::string log = SampleBinary(100 * 1024 + 7);
  folder_.Write("Verimonde.log", log);
  folder_.Write("PatchInfo/Patch.dat", kVersionFile);
  folder_.Write("Config/pd.dat", kPositionFile);
  return log;
}

void Installation::Run(std::u16string_view arguments) {
  const std::string program = folder_.File("ReportMailer.exe");
  const std::string previous = platform::CurrentDirectory();
  std::u16string commandLine = u"\"" + platform::Utf8ToUtf16(program) + u"\"";
  commandLine += arguments;
  CApp app;
  app.Start(commandLine, program);
  platform::ChangeDirectory(previous);
}

std::string TextPart(const std::string& raw) {
  const std::string start = "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
  const std::size_t from = raw.find(start);
  if (from == std::string::npos) return "(no text part)";
  const std::size_t begin = from + start.size();
  const std::size_t end = raw.find("\r\n\r\n--#BOUNDARY#", begin);
  if (end == std::string::npos) return "(text part not closed)";
  return raw.substr(begin, end - begin);
}

}  // namespace mailer_test
