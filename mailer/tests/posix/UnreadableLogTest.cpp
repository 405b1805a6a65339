// A crash log that exists but cannot be read: the mail still goes out (with
// an empty attachment part), and the log stays for the next run instead of
// being deleted unreported.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "mailer/tests/MailerRun.h"
#include "mailer/tests/SmtpTestServer.h"

namespace {

using ::testing::HasSubstr;
using namespace mailer_test;

TEST(ReportMailerEndToEnd, UnreadableCrashLogIsKept) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Running());
  Installation install(server.Port());
  install.WriteCrashFiles();
  install.Folder().Write("Verimonde_Pure.log", "pure call log");
  // /proc/self/mem opens, but reading its first bytes fails (even for root).
  const std::string log = install.Folder().File("Verimonde.log");
  ASSERT_EQ(::unlink(log.c_str()), 0);
  ASSERT_EQ(::symlink("/proc/self/mem", log.c_str()), 0);

  install.Run(u" 482913");

  const auto mails = server.Mails();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_THAT(mails[0].raw, HasSubstr("\r\nSubject: Verimonde\r\n"));
  EXPECT_EQ(TextPart(mails[0].raw), kExampleReport);
  EXPECT_THAT(mails[0].raw, HasSubstr("Content-Type: application/octet-stream; name=\r\n"));
  ASSERT_EQ(mails[0].attachments.size(), 1u);
  EXPECT_TRUE(mails[0].attachments[0].empty());

  EXPECT_TRUE(install.Folder().Has("Verimonde.log")) << "the unread log must stay";
  EXPECT_FALSE(install.Folder().Has("Verimonde_Pure.log"));
  EXPECT_FALSE(install.Folder().Has("Config/pd.dat"));
}

}  // namespace
