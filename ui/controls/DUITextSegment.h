#pragma once
// One run of a text that controls draw piece by piece: characters of one
// kind, or one emoticon picture ("{E" + sheet digit + two-digit number +
// "}") with the start times and durations of its five animation frames.
// The emoticon helpers read such tags and step an animated picture.
#include <cstdint>

struct TextSegment {
  static constexpr int kFrames = 5;
  std::int32_t m_nStart = 0;
  std::int32_t m_nLength = 0;
  bool m_bEmoticon = false;
  bool m_bAnimated = false;
  std::uint8_t m_bySheet = 255;
  std::int32_t m_nFrame = -1;
  std::uint32_t m_FrameStarts[kFrames] = {};
  std::uint32_t m_FrameDurations[kFrames] = {};
};

// Length of an emoticon tag.
inline constexpr int kDUIEmoticonTagLength = 6;

// True when a whole emoticon tag starts at `at` (inside the text's
// `length` characters); its sheet and number are read as decimal numbers
// (a character that is no digit ends the number).
bool DUIReadEmoticonTag(const char16_t* text, int length, int at, int* sheet, int* number);

// Fills an emoticon segment for a tag read at `start`: sheet 0 shows still
// picture `number`; any other sheet animates pictures 5n to 5n + 4. The
// durations come from the emoticon's entry when there is one.
void DUIMakeEmoticonSegment(TextSegment& segment, int start, int sheet, int number,
                            const std::int32_t* durations);

// One frame of an animated picture: the frame's slot starts its clock on
// first display; once more than the slot's duration has passed, the clock
// is cleared and the next picture is shown (after the fifth, the first).
void DUIAdvanceEmoticon(TextSegment& segment, std::uint32_t now);
