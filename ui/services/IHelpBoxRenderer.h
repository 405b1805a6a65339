#pragma once
// What the help boxes use of the client's presentation: the font drawer
// (measuring and drawing text), the screen size, screen pictures and the
// battle manager's state.
#include <cstdint>
#include <memory>

class IHelpBoxImage;

struct HelpBoxTextSize {
  int width = 0;
  int height = 0;
};

class IHelpBoxRenderer {
 public:
  static constexpr std::uint32_t kFormatCalcRect = 0x400;
  static constexpr std::uint32_t kFormatWordBreak = 16;
  static constexpr std::uint32_t kColorWhite = 0xFFFFFFFF;

  virtual ~IHelpBoxRenderer() = default;
  // The size of the text on one line in the font (DT_CALCRECT).
  virtual HelpBoxTextSize MeasureBoxText(int font, const char16_t* text) = 0;
  virtual void DrawBoxText(int font, const char16_t* text, int left, int top, int right, int bottom,
                           std::uint32_t format, std::uint32_t color, bool shadow) = 0;
  virtual int GetScreenWidth() const = 0;
  virtual int GetScreenHeight() const = 0;
  // 3 while a battle is shown.
  virtual int GetBattleState() const = 0;
  // A screen picture from the file at the opacity (0..1); null when it cannot be made.
  virtual std::unique_ptr<IHelpBoxImage> CreateImage(const char16_t* fileName, float opacity) = 0;
};
