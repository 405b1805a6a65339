#include "mailer/CSMTPMessage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "TestFolder.h"
#include "mailer/CSMTPAttachment.h"
#include "mailer/MailDate.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string Content(const CSMTPMessage& message) {
  std::string content;
  EXPECT_TRUE(message.WriteContent([&](std::string_view piece) {
    content.append(piece);
    return true;
  }));
  return content;
}

// The Date line varies with the clock: check its form, then blank it out.
std::string WithoutDate(std::string header) {
  // 'A' an upper-case letter, 'a' a lower-case one, '0' a digit, '+' a sign.
  constexpr std::string_view kForm = "Aaa, 00 Aaa 0000 00:00:00 +0000";
  const std::size_t start = header.find("\r\nDate: ");
  EXPECT_NE(start, std::string::npos) << header;
  if (start == std::string::npos) return header;
  const std::size_t value = start + 8;
  const std::size_t end = header.find("\r\n", value);
  const std::string date = header.substr(value, end - value);
  bool matches = date.size() == kForm.size();
  for (std::size_t i = 0; matches && i < kForm.size(); ++i) {
    const char c = date[i];
    switch (kForm[i]) {
      case 'A':
        matches = c >= 'A' && c <= 'Z';
        break;
      case 'a':
        matches = c >= 'a' && c <= 'z';
        break;
      case '0':
        matches = c >= '0' && c <= '9';
        break;
      case '+':
        matches = c == '+' || c == '-';
        break;
      default:
        matches = c == kForm[i];
        break;
    }
  }
  EXPECT_TRUE(matches) << date;
  header.replace(value, end - value, "*");
  return header;
}

TEST(CSMTPAddress, HeaderTextWithAndWithoutName) {
  EXPECT_EQ(CSMTPAddress("DUMP", "dump@x.test").ToHeaderText(), "DUMP <dump@x.test>");
  EXPECT_EQ(CSMTPAddress("", "dump@x.test").ToHeaderText(), "dump@x.test");
}

TEST(CSMTPMessage, DotStuffing) {
  struct Case {
    const char* text;
    const char* stuffed;
  };
  const Case cases[] = {
      {"", ""},
      {".", ".."},
      {".start", "..start"},
      {"a\n..\nb", "a\n...\nb"},        // a line of two full stops becomes three
      {"a\r\n.b\r\n", "a\r\n..b\r\n"},  // after CR LF too (the LF begins the line)
      {"a.b\n x.\n", "a.b\n x.\n"},     // full stops inside a line stay single
      {"\n.\n.", "\n..\n.."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CSMTPMessage::StuffDots(c.text), c.stuffed) << c.text;
  }
  CSMTPMessage message;
  message.SetText("..\n");
  EXPECT_EQ(message.GetText(), "...\n");
}

TEST(CSMTPMessage, RecipientListsByKind) {
  CSMTPMessage message;
  EXPECT_EQ(message.AddRecipient({"A", "a@x"}, RecipientKind::To), 0);
  EXPECT_EQ(message.AddRecipient({"", "b@x"}, RecipientKind::To), 1);
  EXPECT_EQ(message.AddRecipient({"", "c@x"}, RecipientKind::Cc), 0);
  EXPECT_EQ(message.AddRecipient({"", "d@x"}, static_cast<RecipientKind>(3)), -1);
  EXPECT_EQ(message.GetRecipientCount(RecipientKind::To), 2);
  EXPECT_EQ(message.GetRecipientCount(RecipientKind::Cc), 1);
  EXPECT_EQ(message.GetRecipientCount(RecipientKind::Bcc), 0);
  EXPECT_EQ(message.GetRecipient(1, RecipientKind::To).address, "b@x");
  EXPECT_THROW(message.GetRecipient(2, RecipientKind::To), std::invalid_argument);
  EXPECT_THROW(message.GetRecipient(-1, RecipientKind::Cc), std::invalid_argument);
  EXPECT_THROW(message.GetRecipient(0, RecipientKind::Bcc), std::invalid_argument);
}

TEST(CSMTPMessage, PlainHeaderWithoutAttachments) {
  CSMTPMessage message;
  message.from = {"From Verlog", "log@x.test"};
  message.AddRecipient({"DUMP", "dump@x.test"}, RecipientKind::To);
  message.AddRecipient({"", "second@x.test"}, RecipientKind::To);
  message.AddRecipient({"", "hidden@x.test"}, RecipientKind::Bcc);
  message.subject = "Verimonde";
  EXPECT_EQ(WithoutDate(message.BuildHeader()),
            "From: From Verlog <log@x.test>\r\n"
            "To: DUMP <dump@x.test>,second@x.test\r\n"
            "Subject: Verimonde\r\n"
            "Date: *\r\n"
            "X-Mailer: CSMTPConnection v1.3\r\n"
            "MIME-Version: 1.0\r\n"
            "Content-type: text/plain; charset=EUC-KR\r\n"
            "\r\n");
  message.SetText("body\n");
  const std::string content = Content(message);
  EXPECT_THAT(content, Not(HasSubstr("BOUNDARY")));
  EXPECT_EQ(content.substr(content.size() - 5), "body\n");
}

TEST(CSMTPMessage, CcAndReplyToLines) {
  CSMTPMessage message;
  message.from = {"", "log@x.test"};
  message.AddRecipient({"", "to@x.test"}, RecipientKind::To);
  message.AddRecipient({"C", "cc1@x.test"}, RecipientKind::Cc);
  message.AddRecipient({"", "cc2@x.test"}, RecipientKind::Cc);
  message.replyTo = {"Back", "back@x.test"};
  message.subject = "S";
  const std::string header = WithoutDate(message.BuildHeader());
  EXPECT_THAT(header, HasSubstr("To: to@x.test\r\nCc: C <cc1@x.test>,cc2@x.test\r\nSubject: S\r\n"));
  EXPECT_THAT(header, HasSubstr("X-Mailer: CSMTPConnection v1.3\r\nReply-To: Back <back@x.test>\r\n"));
}

TEST(CSMTPMessage, MultipartContentWithOneAttachment) {
  TestFolder folder;
  const std::string path = folder.Write("sub/Verimonde.log", "foob");
  CSMTPAttachment attachment;
  ASSERT_TRUE(attachment.LoadFile(path));

  CSMTPMessage message;
  message.from = {"", "log@x.test"};
  message.AddRecipient({"", "dump@x.test"}, RecipientKind::To);
  message.subject = "Verimonde";
  message.SetText(".report\n");
  EXPECT_EQ(message.AddAttachment(&attachment), 0);
  EXPECT_EQ(message.AddAttachment(nullptr), -1);

  const std::string header = message.BuildHeader();
  EXPECT_THAT(header, HasSubstr("MIME-Version: 1.0\r\n"
                                "Content-type: multipart/mixed; boundary=\"#BOUNDARY#\"\r\n\r\n"));
  EXPECT_EQ(Content(message), header +
                                  "\r\n--#BOUNDARY#\r\n"
                                  "Content-Type: text/plain; charset=us-ascii\r\n"
                                  "Content-Transfer-Encoding: quoted-printable\r\n\r\n"
                                  "..report\n"
                                  "\r\n\r\n--#BOUNDARY#\r\n"
                                  "Content-Type: application/octet-stream; name=Verimonde.log\r\n"
                                  "Content-Transfer-Encoding: base64\r\n"
                                  "Content-Disposition: attachment; filename=Verimonde.log\r\n\r\n"
                                  "Zm9vYg==\r\n"
                                  "\r\n--#BOUNDARY#--");
}

TEST(CSMTPMessage, WriteContentStopsAtTheFirstFailedPiece) {
  CSMTPMessage message;
  message.from = {"", "log@x.test"};
  message.AddRecipient({"", "dump@x.test"}, RecipientKind::To);
  message.subject = "S";
  message.SetText("body");
  int calls = 0;
  EXPECT_FALSE(message.WriteContent([&](std::string_view) {
    ++calls;
    return false;
  }));
  EXPECT_EQ(calls, 1);
}

TEST(CSMTPAttachment, LoadsBaseNameAndEncodedLines) {
  TestFolder folder;
  CSMTPAttachment attachment;
  ASSERT_TRUE(attachment.LoadFile(folder.Write("a/b/empty.log", "")));
  EXPECT_EQ(attachment.GetFileName(), "empty.log");
  EXPECT_EQ(attachment.GetTitle(), "empty.log");
  EXPECT_EQ(attachment.EncodedText(), "\r\n");

  ASSERT_TRUE(attachment.LoadFile(folder.Write("57.bin", std::string(57, 'M'))));
  EXPECT_EQ(attachment.GetFileName(), "57.bin");
  EXPECT_EQ(attachment.EncodedText().size(), 76u + 2u + 2u);
  EXPECT_EQ(attachment.EncodedText().substr(76), "\r\n\r\n");

  // A failed load leaves no content; the names stay as they were.
  EXPECT_FALSE(attachment.LoadFile(folder.File("missing.log")));
  EXPECT_EQ(attachment.EncodedText(), "");
  EXPECT_EQ(attachment.GetFileName(), "57.bin");

  CSMTPAttachment fresh;
  EXPECT_FALSE(fresh.LoadFile(folder.File("missing.log")));
  EXPECT_EQ(fresh.GetFileName(), "");
  EXPECT_EQ(fresh.GetTitle(), "");
}

TEST(MailDate, FormatAndZone) {
  struct Case {
    platform::DateTime time;
    int offset;
    const char* text;
  };
  const Case cases[] = {
      {{2008, 3, 4, 2, 17, 5, 9, 0}, 540, "Tue, 04 Mar 2008 17:05:09 +0900"},
      {{2011, 7, 31, 0, 8, 0, 0, 0}, -240, "Sun, 31 Jul 2011 08:00:00 -0400"},
      {{2010, 12, 1, 3, 23, 59, 59, 0}, 330, "Wed, 01 Dec 2010 23:59:59 +0530"},
      {{2009, 1, 10, 6, 0, 0, 0, 0}, 0, "Sat, 10 Jan 2009 00:00:00 +0000"},
      {{2009, 1, 10, 6, 0, 0, 0, 0}, -570, "Sat, 10 Jan 2009 00:00:00 -0930"},
      {{2009, 13, 10, 6, 0, 0, 0, 0}, 60, "+0100"},  // no calendar name: the date part is empty
  };
  for (const Case& c : cases) EXPECT_EQ(MailDate::Format(c.time, c.offset), c.text);
}

}  // namespace
