// The mailer against a real SMTP server on loopback (aiosmtpd).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MailerRun.h"
#include "SmtpTestServer.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using namespace mailer_test;

std::vector<std::uint8_t> Bytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

int Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

const std::u16string kArguments = std::u16string(u" ") + u"482913";

TEST(ReportMailerEndToEnd, MailsTheReportAndDeletesTheCrashFiles) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Running());
  Installation install(server.Port());
  const std::string log = install.WriteCrashFiles();

  install.Run(kArguments);

  const auto mails = server.Mails();
  ASSERT_EQ(mails.size(), 1u);
  const auto& mail = mails[0];
  EXPECT_THAT(mail.raw, HasSubstr("\r\nSubject: Verimonde\r\n"));
  EXPECT_THAT(mail.raw, StartsWith("From: From Verlog <reporter@verimonde.test>\r\n"
                                   "To: DUMP <dump@verimonde.test>\r\n"));
  EXPECT_EQ(TextPart(mail.raw), kExampleReport);
  // The server's own MIME parser finds the log, whole.
  EXPECT_THAT(mail.info, HasSubstr("\"subject\": \"Verimonde\""));
  EXPECT_THAT(mail.info, HasSubstr("\"filename\": \"Verimonde.log\""));
  EXPECT_THAT(mail.info, HasSubstr("\"rcpt_tos\": [\"dump@verimonde.test\"]"));
  EXPECT_THAT(mail.info, HasSubstr("\"login\": \"reporter@verimonde.test\""));
  ASSERT_EQ(mail.attachments.size(), 1u);
  EXPECT_TRUE(mail.attachments[0] == Bytes(log)) << "attachment differs from the log";

  const auto journal = server.Journal();
  EXPECT_EQ(Count(journal, "RCPT dump@verimonde.test"), 1);
  EXPECT_EQ(Count(journal, "QUIT"), 1);

  EXPECT_FALSE(install.Folder().Has("Verimonde.log"));
  EXPECT_FALSE(install.Folder().Has("Config/pd.dat"));
  EXPECT_TRUE(install.Folder().Has("PatchInfo/Patch.dat")) << "the version file is never deleted";
}

TEST(ReportMailerEndToEnd, BothLogsPresentMailsTheCrashLogAndDeletesBoth) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Running());
  Installation install(server.Port());
  const std::string log = install.WriteCrashFiles();
  install.Folder().Write("Verimonde_Pure.log", "pure call log");

  install.Run(kArguments);

  const auto mails = server.Mails();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_THAT(mails[0].raw, HasSubstr("\r\nSubject: Verimonde\r\n"));
  ASSERT_EQ(mails[0].attachments.size(), 1u);
  EXPECT_TRUE(mails[0].attachments[0] == Bytes(log));
  EXPECT_FALSE(install.Folder().Has("Verimonde.log"));
  EXPECT_FALSE(install.Folder().Has("Verimonde_Pure.log"));
}

TEST(ReportMailerEndToEnd, PureCallLogAlone) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Running());
  Installation install(server.Port());
  const std::string pure = SampleBinary(3000);
  install.Folder().Write("Verimonde_Pure.log", pure);
  install.Folder().Write("PatchInfo/Patch.dat", kVersionFile);

  install.Run(kArguments);

  const auto mails = server.Mails();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_THAT(mails[0].raw, HasSubstr("\r\nSubject: Verimonde_Pure\r\n"));
  EXPECT_EQ(TextPart(mails[0].raw), "Virtual Pure function Call Verimnde Error\nversion : 812\n");
  EXPECT_THAT(mails[0].info, HasSubstr("\"filename\": \"Verimonde_Pure.log\""));
  ASSERT_EQ(mails[0].attachments.size(), 1u);
  EXPECT_TRUE(mails[0].attachments[0] == Bytes(pure));
  EXPECT_FALSE(install.Folder().Has("Verimonde_Pure.log"));
}

TEST(ReportMailerEndToEnd, DotStuffedLinesArriveAsWritten) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Running());
  Installation install(server.Port());
  install.WriteCrashFiles();
  install.Folder().Write("Config/pd.dat", std::string(kPositionFile) + ".\n..two\n");

  install.Run(kArguments);

  const auto mails = server.Mails();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(TextPart(mails[0].raw), std::string(kExampleReport) + ".\n\r\n..two\n\r\n");
}

TEST(ReportMailerEndToEnd, RefusalsKeepTheFilesForTheNextRun) {
  struct Case {
    const char* name;
    SmtpTestServer::Options options;
    bool serverUp;
    std::vector<std::string> journalHas;
    std::vector<std::string> journalLacks;
  };
  const std::vector<Case> cases = {
      {"bad password", {"other-password", ""}, true, {"AUTH refused", "QUIT"}, {"AUTH accepted"}},
      {"rejected recipient",
       {SmtpTestServer::kPassword, kReportMailbox},
       true,
       {"AUTH accepted", "RCPT dump@verimonde.test"},
       {"DATA"}},
      {"server down", {}, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string log;
    TestFolder* folder = nullptr;
    std::unique_ptr<Installation> install;
    {
      SmtpTestServer refusing(c.options);
      ASSERT_TRUE(refusing.Running());
      install = std::make_unique<Installation>(c.serverUp ? refusing.Port() : UnusedPort());
      folder = &install->Folder();
      log = install->WriteCrashFiles();

      install->Run(kArguments);

      EXPECT_TRUE(refusing.Mails().empty());
      const auto journal = refusing.Journal();
      for (const auto& line : c.journalHas) {
        EXPECT_THAT(journal, Contains(line));
      }
      for (const auto& line : c.journalLacks) {
        EXPECT_THAT(journal, Not(Contains(line)));
      }
      if (!c.serverUp) {
        EXPECT_TRUE(journal.empty());
      }
      EXPECT_TRUE(folder->Has("Verimonde.log"));
      EXPECT_TRUE(folder->Has("Config/pd.dat"));
      EXPECT_TRUE(folder->Has("PatchInfo/Patch.dat"));
    }
    // A later run with a server that accepts mails the same files.
    SmtpTestServer accepting;
    ASSERT_TRUE(accepting.Running());
    std::string settings = install->SettingsText();
    const std::size_t port = settings.find("smtp_port=");
    settings.replace(port, settings.find('\n', port) - port, "smtp_port=" + std::to_string(accepting.Port()));
    install->WriteSettings(settings);
    install->Run(kArguments);
    const auto mails = accepting.Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(TextPart(mails[0].raw), kExampleReport);
    ASSERT_EQ(mails[0].attachments.size(), 1u);
    EXPECT_TRUE(mails[0].attachments[0] == Bytes(log));
    EXPECT_FALSE(folder->Has("Verimonde.log"));
    EXPECT_FALSE(folder->Has("Config/pd.dat"));
  }
}

TEST(ReportMailerEndToEnd, WrongStartCodeDoesNothing) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Running());
  const std::u16string lines[] = {
      u"",          // no blank after the program: only the program's path
      u" 482913 ",  // a trailing blank leaves an empty word
      u" 000000",  u" x482913", u" 4829130", u" 482913\t",
  };
  for (const auto& line : lines) {
    SCOPED_TRACE(testing::PrintToString(platform::Utf16ToUtf8(line)));
    Installation install(server.Port());
    install.WriteCrashFiles();
    install.Run(line);
    EXPECT_TRUE(install.Folder().Has("Verimonde.log"));
    EXPECT_TRUE(install.Folder().Has("Config/pd.dat"));
  }
  EXPECT_TRUE(server.Mails().empty());
  EXPECT_TRUE(server.Journal().empty()) << "the server was never contacted";
}

// A wrong start code shows nothing, not even when the rest of the settings
// is broken: the caller learns nothing about the installation.
TEST(ReportMailerEndToEnd, WrongStartCodeWithBrokenSettingsShowsNothing) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Running());
  const std::pair<std::string, std::string> breaks[] = {
      {"login_password=", "no_password="},
      {"smtp_port=", "smtp_port=x"},
      {"smtp_server=", "smtp_server"},
  };
  for (const auto& [from, to] : breaks) {
    SCOPED_TRACE(to);
    Installation install(server.Port());
    install.WriteCrashFiles();
    std::string text = install.SettingsText();
    text.replace(text.find(from), from.size(), to);
    install.WriteSettings(text);
    platform::ClearMessageBoxLog();
    install.Run(u" 000000");
    EXPECT_TRUE(platform::MessageBoxLog().empty());
    EXPECT_TRUE(install.Folder().Has("Verimonde.log"));
    EXPECT_TRUE(install.Folder().Has("Config/pd.dat"));
  }
  EXPECT_TRUE(server.Journal().empty());
  platform::ClearMessageBoxLog();
}

TEST(ReportMailerEndToEnd, StartCodeIsTheLastWordOfTheWholeCommandLine) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Running());
  Installation install(server.Port());
  install.WriteCrashFiles();
  install.Run(u" --other words 482913");
  EXPECT_EQ(server.Mails().size(), 1u);
}

TEST(ReportMailerEndToEnd, NoCrashLogNoMail) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Running());
  Installation install(server.Port());
  install.Folder().Write("PatchInfo/Patch.dat", kVersionFile);
  install.Folder().Write("Config/pd.dat", kPositionFile);
  install.Run(kArguments);
  EXPECT_TRUE(server.Journal().empty());
  EXPECT_TRUE(install.Folder().Has("Config/pd.dat"));
}

TEST(ReportMailerEndToEnd, MissingOrIncompleteSettingsAreReportedAndNothingIsSent) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Running());
  struct Case {
    const char* name;
    bool remove;            // no settings file at all
    std::string breakFrom;  // otherwise: this text of the settings ...
    std::string breakTo;    // ... replaced by this
    const char* says;
  };
  const Case cases[] = {
      {"no file", true, "", "", "is missing"},
      {"no password", false, "login_password=", "no_password=", "login_password"},
      {"bad port", false, "smtp_port=", "smtp_port=x", "smtp_port"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Installation install(server.Port());
    install.WriteCrashFiles();
    if (c.remove) {
      platform::RemoveFile(install.Folder().File("ReportMailer.conf"));
    } else {
      std::string text = install.SettingsText();
      text.replace(text.find(c.breakFrom), c.breakFrom.size(), c.breakTo);
      install.WriteSettings(text);
    }
    platform::ClearMessageBoxLog();
    install.Run(kArguments);
    const auto boxes = platform::MessageBoxLog();
    ASSERT_EQ(boxes.size(), 1u);
    const std::string text = platform::Utf16ToUtf8(boxes[0].text);
    EXPECT_THAT(text, HasSubstr("ReportMailer.conf"));
    EXPECT_THAT(text, HasSubstr(c.says));
    EXPECT_THAT(text, HasSubstr("Nothing was sent."));
    EXPECT_THAT(text, Not(HasSubstr(SmtpTestServer::kPassword)));
    EXPECT_EQ(platform::Utf16ToUtf8(boxes[0].caption), "ReportMailer");
    EXPECT_TRUE(install.Folder().Has("Verimonde.log"));
    EXPECT_TRUE(install.Folder().Has("Config/pd.dat"));
  }
  EXPECT_TRUE(server.Journal().empty());
  platform::ClearMessageBoxLog();
}

}  // namespace
