#pragma once
// One login banner: its announcement laid out into text runs and emoticons
// inside a 140-pixel box, its place on the screen and its whisper target.
#include <cstdint>
#include <vector>

#include "ui/toolkit/DUIRect.h"

class IScreenOverlayHost;

// One run of the laid-out text (relative to the text origin).
struct TextLineSegment {
  static constexpr int kFrames = 5;
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  std::int32_t start = 0;   // character index
  std::int32_t length = 0;  // characters
  std::uint8_t endsLine = 0;
  std::uint8_t emoticon = 0;
  std::uint8_t animated = 0;
  std::uint8_t sheet = 255;
  std::int16_t frame = -1;
  std::uint32_t frameStart[kFrames] = {};
  std::uint32_t frameDuration[kFrames] = {};
};
using TextLineSegmentArray = std::vector<TextLineSegment>;

class CResidentLoginLine {
 public:
  static constexpr int kTextCapacity = 256;
  static constexpr int kBoxWidth = 140;
  static constexpr int kEmoticonWidth = 15;
  static constexpr int kMaxSteps = 4096;

  explicit CResidentLoginLine(IScreenOverlayHost& host) : m_Host(host) {}

  // Lays the text out; false for a null or empty text.
  bool SetText(const char16_t* text);
  // The width of one character in font 0 (line height / 4 + 1 for one
  // measured as 0 wide).
  int CharWidth(char16_t character);

  const char16_t* GetText() const { return m_Text; }
  const TextLineSegmentArray& GetSegments() const { return m_Segments; }
  TextLineSegmentArray& Segments() { return m_Segments; }
  int GetLineHeight() const { return m_nLineHeight; }

  std::uint8_t m_bWhisperById = 1;
  std::uint8_t m_bLeaving = 0;
  std::uint8_t m_bStarted = 0;
  std::int32_t m_nKey = 0;
  int m_nTexture = -1;
  std::int32_t m_nPersonId = 0;
  DUIRect m_rc;  // left x0, right x1, top y0, bottom y1

 private:
  IScreenOverlayHost& m_Host;
  char16_t m_Text[kTextCapacity] = {};
  std::int32_t m_nLineHeight = 0;
  TextLineSegmentArray m_Segments;
};
