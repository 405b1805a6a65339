#include "ui/controls/DUITextSegment.h"

namespace {
// The number the characters start with, as the C library's wide-string
// conversion reads it: blanks, an optional sign, then digits.
int ReadNumber(const char16_t* text, int count) {
  int i = 0;
  while (i < count && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  if (i < count && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  int value = 0;
  while (i < count && text[i] >= u'0' && text[i] <= u'9') value = value * 10 + (text[i++] - u'0');
  return negative ? -value : value;
}
}  // namespace

bool DUIReadEmoticonTag(const char16_t* text, int length, int at, int* sheet, int* number) {
  if (text == nullptr || at < 0 || length - at < kDUIEmoticonTagLength) return false;
  if (text[at] != u'{' || text[at + 1] != u'E' || text[at + 5] != u'}') return false;
  if (sheet != nullptr) *sheet = ReadNumber(text + at + 2, 1);
  if (number != nullptr) *number = ReadNumber(text + at + 3, 2);
  return true;
}

void DUIMakeEmoticonSegment(TextSegment& segment, int start, int sheet, int number,
                            const std::int32_t* durations) {
  segment = TextSegment{};
  segment.m_nStart = start;
  segment.m_nLength = kDUIEmoticonTagLength;
  segment.m_bEmoticon = true;
  segment.m_bAnimated = sheet != 0;
  segment.m_bySheet = static_cast<std::uint8_t>(sheet);
  segment.m_nFrame = segment.m_bAnimated ? number * TextSegment::kFrames : number;
  if (durations != nullptr)
    for (int i = 0; i < TextSegment::kFrames; ++i)
      segment.m_FrameDurations[i] = static_cast<std::uint32_t>(durations[i]);
}

void DUIAdvanceEmoticon(TextSegment& segment, std::uint32_t now) {
  if (!segment.m_bAnimated || segment.m_nFrame < 0) return;
  const int slot = segment.m_nFrame % TextSegment::kFrames;
  if (segment.m_FrameStarts[slot] == 0) segment.m_FrameStarts[slot] = now;
  if (now - segment.m_FrameStarts[slot] <= segment.m_FrameDurations[slot]) return;
  segment.m_FrameStarts[slot] = 0;
  if (slot == TextSegment::kFrames - 1)
    segment.m_nFrame -= TextSegment::kFrames - 1;
  else
    ++segment.m_nFrame;
}
