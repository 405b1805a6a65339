#pragma once
// On-screen notice lines: each text added becomes one or two lines (a CR LF
// splits it); texts of 256 characters or more are refused; the last five
// lines stay. The class also keeps the text-colour palette of the windows.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

class cltTextMotion {
 public:
  static constexpr std::size_t kMaxLines = 5;
  static constexpr std::size_t kMaxTextChars = 256;

  struct Line {
    std::u16string text;
    std::int32_t colourKind = 0;
  };

  // The ARGB colour of a text-colour kind: kinds 1 to 32 have fixed opaque
  // colours; any other kind is returned as the colour value.
  static std::uint32_t GetTextColor(std::int32_t kind);

  // False when the text is null or too long.
  bool SetLineforText(const char16_t* text, std::int32_t colourKind, std::int32_t flag);
  const std::deque<Line>& Lines() const { return m_Lines; }
  void Clear() { m_Lines.clear(); }

  // The screen title: a text shown large with an index beside it.
  void ShowTitle(const char16_t* text, std::int32_t index) {
    m_Title = text != nullptr ? text : u"";
    m_iTitleIndex = index;
  }
  const std::u16string& GetTitle() const { return m_Title; }
  std::int32_t GetTitleIndex() const { return m_iTitleIndex; }

 private:
  std::u16string m_Title;
  std::int32_t m_iTitleIndex = 0;
  void Add(std::u16string text, std::int32_t colourKind);
  std::deque<Line> m_Lines;
};
