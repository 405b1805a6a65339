#pragma once
// What the village notice and the login banners use of the client: the
// screen and frame time, the pointer, the hero's battle, the font drawer,
// screen textures and pictures, emoticons and whispers.
#include <cstdint>

#include "ui/toolkit/DUIRect.h"

class IScreenOverlayHost {
 public:
  static constexpr int kFrames = 5;

  virtual ~IScreenOverlayHost() = default;
  virtual int GetScreenWidth() const = 0;
  virtual int GetScreenHeight() const = 0;
  virtual std::uint32_t GetFrameTime() const = 0;
  // The pointer in client coordinates.
  virtual DUIPoint GetCursor() const = 0;
  // False when the hero is missing; else its battle index (0 or more while
  // it takes part in a battle).
  virtual bool GetHeroBattleIndex(int* index) const = 0;

  // Width and height of `count` characters in the font.
  virtual int MeasureTextWidth(int font, const char16_t* text, int count) = 0;
  virtual int MeasureTextHeight(int font, const char16_t* text, int count) = 0;
  virtual void DrawText(int font, const char16_t* text, int count, const DUIRect& rectangle,
                        std::uint32_t format, std::uint32_t color, std::uint32_t shadowColor) = 0;

  // A screen-texture slot shown at (x, y) with the scale and rectangle size, and drawn.
  virtual void ShowScreenTexture(int slot, int x, int y, float scale, int width, int height) = 0;
  // The slot hidden and its picture released.
  virtual void HideScreenTexture(int slot) = 0;
  // A picture for screen quads; -1 when it cannot be loaded.
  virtual int LoadTexture(const char16_t* fileName) = 0;
  virtual void DrawScreenQuad(int texture, int x, int y, int width, int height) = 0;

  virtual void ReplaceEmoticonShortcuts(char16_t* text, int capacity) = 0;
  // The emoticon of a sheet and number: whether it is animated and its frame durations.
  virtual bool FindEmoticon(int sheet, int number, bool* animated, std::uint32_t durations[kFrames]) = 0;
  virtual void DrawEmoticon(int sheet, int frame, const DUIRect& rectangle) = 0;

  virtual void RequestWhisperById(std::int32_t personId, const char16_t* text) = 0;
  virtual void RequestWhisperByCharId(std::int32_t characterId, const char16_t* text) = 0;
};
