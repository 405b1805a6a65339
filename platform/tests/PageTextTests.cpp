// The web pane's text of a page and its address parts.
#include <gtest/gtest.h>

#include <string>

#include "platform/Text.h"
#include "platform/webbrowser/PageText.h"

namespace {

using platform::webbrowser::PageText;
using platform::webbrowser::SplitHttpAddress;

TEST(PageText, MarkupGoesAndTextStays) {
  const struct {
    const char* page;
    const char* text;
  } cases[] = {
      {"<html><body><h1>Patch 812</h1><p>New maps.</p></body></html>", "Patch 812\nNew maps."},
      {"a<br>b<BR/>c", "a\nb\nc"},
      {"<script>alert('x<p>y')</script>shown<style>p{}</style>", "shown"},
      {"<SCRIPT type=x>a</SCRIPT >b", "b"},
      {"x<!-- <p>hidden</p> -->y", "xy"},
      {"Tom &amp; Jerry &lt;3 &#65;&#x42; &nbsp;end", "Tom & Jerry <3 AB  end"},
      {"&bogus; &#; &#xZZ; &#1114112;", "&bogus; &#; &#xZZ; &#1114112;"},
      {"  many   blanks\r\n\tand lines  ", "many blanks and lines"},
      {"<b>bold</b> <i>and</i> plain", "bold and plain"},
      {"<p", ""},
      {"<script>never closed", ""},
      {"\xEC\x95\x88\xEB\x85\x95", "\xEC\x95\x88\xEB\x85\x95"},  // UTF-8 text
      {"<brx>joined", "joined"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::Utf16ToUtf8(PageText(c.page)), c.text) << c.page;
  EXPECT_EQ(PageText(std::string(100, 'a'), 10).size(), 10u);
}

TEST(PageText, OnlyPlainHttpAddressesAreSplit) {
  const struct {
    const char16_t* address;
    bool ok;
    const char* host;
    std::uint16_t port;
    const char* path;
  } cases[] = {
      {u"http://127.0.0.1:8080/notes.html", true, "127.0.0.1", 8080, "/notes.html"},
      {u"HTTP://patch.example", true, "patch.example", 80, "/"},
      {u"http://host/a?b=c#top", true, "host", 80, "/a?b=c"},
      {u"http://host?x", true, "host", 80, "/?x"},
      {u"https://host/", false, "", 0, ""},
      {u"file:///C:/x.html", false, "", 0, ""},
      {u"javascript:alert(1)", false, "", 0, ""},
      {u"http://", false, "", 0, ""},
      {u"http://user@host/", false, "", 0, ""},
      {u"http://host:0/", false, "", 0, ""},
      {u"http://host:70000/", false, "", 0, ""},
      {u"http://host/a b", false, "", 0, ""},
      {u"", false, "", 0, ""},
  };
  for (const auto& c : cases) {
    std::string host, path;
    std::uint16_t port = 0;
    EXPECT_EQ(SplitHttpAddress(c.address, host, port, path), c.ok) << platform::Utf16ToUtf8(c.address);
    if (!c.ok) continue;
    EXPECT_EQ(host, c.host);
    EXPECT_EQ(port, c.port);
    EXPECT_EQ(path, c.path);
  }
}

}  // namespace
