#include "launcher/app/BitmapProgressBar.h"

#include <cstdio>

float BitmapProgressBar::Fraction() const {
  if (maximum == minimum) return 0.0f;
  return (static_cast<float>(position) - static_cast<float>(minimum)) /
         (static_cast<float>(maximum) - static_cast<float>(minimum));
}

std::int32_t BitmapProgressBar::FilledWidth() const {
  if (position == 0) return 0;
  const float width = static_cast<float>(right - left) * Fraction();
  // Out of range positions draw nothing or the whole rectangle.
  if (!(width > 0.0f)) return 0;
  if (width >= static_cast<float>(right - left)) return right - left;
  return static_cast<std::int32_t>(width);
}

std::u16string BitmapProgressBar::PercentText() const {
  char text[64];
  std::snprintf(text, sizeof text, "%0.1f%%", static_cast<double>(Fraction()) * 100.0);
  std::u16string out;
  for (const char* p = text; *p != 0; ++p) out += static_cast<char16_t>(*p);
  return out;
}

void BitmapProgressBar::Draw(BarCanvas& canvas) const {
  const std::int32_t width = FilledWidth();
  if (width == 0) {
    // Nothing done: no picture, only the text.
  } else if (width < bitmapWidth) {
    canvas.CopyPicture(left, top, width, bottom - top);
  } else {
    canvas.StretchPictureOr(left, top, width, bottom - top);
  }
  if (showPercent) canvas.DrawCentredText(PercentText(), left, top, right, bottom);
}
