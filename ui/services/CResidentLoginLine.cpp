#include "ui/services/CResidentLoginLine.h"

#include "ui/services/IScreenOverlayHost.h"

int CResidentLoginLine::CharWidth(char16_t character) {
  const int width = m_Host.MeasureTextWidth(0, &character, 1);
  return width == 0 ? m_nLineHeight / 4 + 1 : width;
}

bool CResidentLoginLine::SetText(const char16_t* text) {
  m_Segments.clear();
  if (text == nullptr || text[0] == 0) return false;
  int length = 0;
  for (; length < kTextCapacity - 1 && text[length] != 0; ++length) m_Text[length] = text[length];
  m_Text[length] = 0;
  m_Host.ReplaceEmoticonShortcuts(m_Text, kTextCapacity);
  m_Text[kTextCapacity - 1] = 0;
  length = 0;
  while (m_Text[length] != 0) ++length;
  m_nLineHeight = m_Host.MeasureTextHeight(0, u"st", 2);

  int x = 0;
  int y = 0;
  TextLineSegment current;
  auto store = [&](bool endsLine) {
    current.right = x;
    current.bottom = y + m_nLineHeight;
    current.endsLine = endsLine ? 1 : 0;
    m_Segments.push_back(current);
  };
  auto startSegment = [&](int at) {
    current = TextLineSegment{};
    current.left = x;
    current.top = y;
    current.start = at;
  };
  auto endLine = [&](int next) {
    store(true);
    y += m_nLineHeight;
    x = 0;
    startSegment(next);
  };
  startSegment(0);
  int i = 0;
  for (int steps = 0; i < length && steps < kMaxSteps; ++steps) {
    const char16_t c = m_Text[i];
    if (c == u'{') {
      if (i + 5 >= length || m_Text[i + 1] != u'E' || m_Text[i + 5] != u'}') break;
      store(false);
      TextLineSegment face;
      face.left = x;
      face.top = y;
      face.right = x + kEmoticonWidth;
      face.bottom = y + m_nLineHeight;
      face.start = i;
      face.emoticon = 1;
      const int sheet = m_Text[i + 2] - u'0';
      const int number = (m_Text[i + 3] - u'0') * 10 + (m_Text[i + 4] - u'0');
      face.sheet = static_cast<std::uint8_t>(sheet & 0xFF);
      bool animated = false;
      if (m_Host.FindEmoticon(sheet, number, &animated, face.frameDuration)) {
        face.animated = animated ? 1 : 0;
        face.frame = static_cast<std::int16_t>(animated ? number * 5 : number);
      }
      m_Segments.push_back(face);
      x += kEmoticonWidth;
      i += 6;
      startSegment(i);
      continue;
    }
    if (c == u'\n') {
      ++i;
      endLine(i);
      continue;
    }
    if (c == u'\r' && m_Text[i + 1] == u'\n') {
      i += 2;
      endLine(i);
      continue;
    }
    const int w = CharWidth(c);
    // A character that does not fit starts the next line; one wider than
    // the whole box stands alone on its line.
    if (x + w > kBoxWidth && x > 0) {
      endLine(i);
      continue;
    }
    x += w;
    ++current.length;
    ++i;
  }
  store(true);
  return true;
}
