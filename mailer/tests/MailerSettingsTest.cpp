#include "mailer/MailerSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "TestFolder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr char kComplete[] =
    "# Settings of the error-report mailer\n"
    "start_code=482913\n"
    "smtp_server = mail.verimonde.test \n"
    "smtp_port=2525\n"
    "; display names\n"
    "sender_name=From Verlog\n"
    "sender_address=reporter@verimonde.test\n"
    "recipient_name=DUMP\n"
    "recipient_address=dump@verimonde.test\n"
    "\n"
    "login_user=reporter@verimonde.test\n"
    "login_password=qwe=rtyuio\n";

TEST(MailerSettings, ReadsEveryKey) {
  TestFolder folder;
  for (const std::string& content : {std::string(kComplete), "\xEF\xBB\xBF" + std::string(kComplete)}) {
    std::string withCrLf;
    for (const char c : content) withCrLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& text : {content, withCrLf}) {
      MailerSettings settings;
      std::string problem;
      ASSERT_TRUE(settings.Load(folder.Write("ReportMailer.conf", text), problem)) << problem;
      EXPECT_EQ(problem, "");
      EXPECT_EQ(settings.startCode, "482913");
      EXPECT_EQ(settings.server, "mail.verimonde.test");
      EXPECT_EQ(settings.port, 2525);
      EXPECT_EQ(settings.senderName, "From Verlog");
      EXPECT_EQ(settings.senderAddress, "reporter@verimonde.test");
      EXPECT_EQ(settings.recipientName, "DUMP");
      EXPECT_EQ(settings.recipientAddress, "dump@verimonde.test");
      EXPECT_EQ(settings.loginUser, "reporter@verimonde.test");
      EXPECT_EQ(settings.loginPassword, "qwe=rtyuio");
    }
  }
}

TEST(MailerSettings, DisplayNamesMayBeEmpty) {
  TestFolder folder;
  std::string text = kComplete;
  text.replace(text.find("From Verlog"), 11, "");
  text.replace(text.find("DUMP"), 4, "");
  MailerSettings settings;
  std::string problem;
  EXPECT_TRUE(settings.Load(folder.Write("ReportMailer.conf", text), problem)) << problem;
  EXPECT_EQ(settings.senderName, "");
}

struct Broken {
  const char* name;
  std::string from;  // replaced ...
  std::string to;    // ... by this
  const char* says;  // part of the problem text
};

TEST(MailerSettings, IncompleteOrInvalidFilesAreRefusedWithoutShowingValues) {
  const Broken cases[] = {
      {"no password", "login_password=qwe=rtyuio\n", "", "missing or empty: login_password"},
      {"empty password", "login_password=qwe=rtyuio\n", "login_password=\n",
       "missing or empty: login_password"},
      {"no server", "smtp_server = mail.verimonde.test \n", "", "missing or empty: smtp_server"},
      {"port zero", "smtp_port=2525", "smtp_port=0", "invalid: smtp_port"},
      {"port too large", "smtp_port=2525", "smtp_port=65536", "invalid: smtp_port"},
      {"port with text", "smtp_port=2525", "smtp_port=25x", "invalid: smtp_port"},
      {"start code of five digits", "start_code=482913", "start_code=48291", "invalid: start_code"},
      {"start code with letters", "start_code=482913", "start_code=48291a", "invalid: start_code"},
      {"a control character in a mailbox", "recipient_address=dump@verimonde.test",
       "recipient_address=dump@verimonde.test\x01", "invalid: recipient_address"},
      {"a line that is no setting", "\n\n", "\njust words\n", "not key=value: line 10"},
  };
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    std::string text = kComplete;
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    MailerSettings settings;
    std::string problem;
    EXPECT_FALSE(settings.Load(folder.Write("ReportMailer.conf", text), problem));
    EXPECT_THAT(problem, HasSubstr(c.says));
    EXPECT_THAT(problem, HasSubstr("ReportMailer.conf"));
    EXPECT_THAT(problem, Not(HasSubstr("qwe=rtyuio")));
    EXPECT_THAT(problem, Not(HasSubstr("rtyuio")));
  }
}

TEST(MailerSettings, MissingFileIsReported) {
  TestFolder folder;
  MailerSettings settings;
  std::string problem;
  EXPECT_FALSE(settings.Load(folder.File("ReportMailer.conf"), problem));
  EXPECT_THAT(problem, HasSubstr("missing"));
  EXPECT_FALSE(settings.Load(folder.Write("ReportMailer.conf", ""), problem));
  EXPECT_THAT(problem, HasSubstr("start_code"));
  EXPECT_THAT(problem, HasSubstr("login_password"));
}

}  // namespace
