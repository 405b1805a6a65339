#pragma once
// A progress bar drawn from one bar picture: the done part of its rectangle
// shows the picture's left columns (or the whole picture stretched over it
// once the part is wider than the picture), with the per-cent text centred
// over the bar. The drawing itself goes to a `BarCanvas`: GDI in the Windows
// program, a record in tests.
#include <cstdint>
#include <string>

class BarCanvas {
 public:
  virtual ~BarCanvas() = default;
  // The picture's leftmost `width` columns at (x, y), `height` rows high.
  virtual void CopyPicture(int x, int y, int width, int height) = 0;
  // The whole picture stretched to width × height at (x, y), ORed with the
  // pixels there.
  virtual void StretchPictureOr(int x, int y, int width, int height) = 0;
  // White text on one line, centred in the rectangle, over a transparent
  // background.
  virtual void DrawCentredText(const std::u16string& text, int left, int top, int right, int bottom) = 0;
};

class BitmapProgressBar {
 public:
  std::int32_t minimum = 0;
  std::int32_t maximum = 100;
  std::int32_t position = 0;
  bool showPercent = true;
  std::int32_t bitmapWidth = 0;
  std::int32_t bitmapHeight = 0;
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;

  // The done share of the range, 0 to 1 in range; 0 for an empty range
  // (maximum equal to minimum), which draws an empty bar.
  float Fraction() const;
  // The width of the drawn part in pixels.
  std::int32_t FilledWidth() const;
  // "50.0%" and the like.
  std::u16string PercentText() const;
  void Draw(BarCanvas& canvas) const;
};
