#pragma once
// A drawing device that draws nothing and keeps the list of what it was
// asked to draw: the native stand-in for Direct3D. Fonts have fixed
// metrics: every character is half the font height wide (rounded up) and a
// line is the font height tall. Textures are made for every file name
// except those marked missing, with the size set for the device.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ui/toolkit/IDUIDrawDevice.h"

struct DUIDrawCall {
  enum Kind : std::int32_t {
    kBeginSprite,
    kEndSprite,
    kSprite,
    kText,
    kRect,
    kLineStrip,
    kScissor,
    kCaptureState,
    kApplyState,
  };
  Kind kind = kSprite;
  std::u16string name;  // sprite: texture file; text: the text drawn
  DUIRect source;       // sprite: texture rectangle
  DUIRect destination;  // sprite, text, rectangle, scissor; line strip: first two points
  std::uint32_t color = 0;
  std::uint32_t format = 0;
  int fontHeight = 0;
  bool operator==(const DUIDrawCall&) const = default;
};

class CDUIRecordingDrawDevice : public IDUIDrawDevice {
 public:
  DUICooperativeLevel TestCooperativeLevel() override { return m_Level; }
  int GetBackBufferWidth() const override { return m_nWidth; }
  int GetBackBufferHeight() const override { return m_nHeight; }
  void* CreateTexture(const char16_t* fileName, int* width, int* height) override;
  void ReleaseTexture(void* texture) override;
  void* CreateFont(const char16_t* face, int height, int weight) override;
  void ReleaseFont(void* font) override;
  DUIResult CaptureState() override;
  void ApplyState() override;
  void BeginSprite() override;
  void EndSprite() override;
  DUIResult DrawSprite(void* texture, const DUIRect& source, const DUIRect& destination,
                       std::uint32_t color) override;
  DUIResult DrawText(void* font, const char16_t* text, int count, const DUIRect& rectangle,
                     std::uint32_t format, std::uint32_t color) override;
  DUIResult MeasureText(void* font, const char16_t* text, int count, std::uint32_t format,
                        DUIRect* rectangle) override;
  void DrawRect(const DUIRect& rectangle, std::uint32_t color) override;
  void DrawLineStrip(const DUIPoint* points, int count, std::uint32_t color) override;
  void SetScissor(const DUIRect* rectangle) override;

  // Set-up of the stand-in.
  void SetCooperativeLevel(DUICooperativeLevel level) { m_Level = level; }
  void SetBackBufferSize(int width, int height) {
    m_nWidth = width;
    m_nHeight = height;
  }
  void SetTextureSize(int width, int height) {
    m_nTextureWidth = width;
    m_nTextureHeight = height;
  }
  void MarkMissing(const std::u16string& fileName) { m_Missing.insert(fileName); }
  // Only sprites and texts are kept when set (no pass or state entries).
  void KeepContentOnly(bool on) { m_bContentOnly = on; }
  // When off, blanks at the end of a measured text take no width, as the
  // Direct3D font measures them.
  void MeasureTrailingBlanks(bool on) { m_bTrailingBlanks = on; }

  std::vector<DUIDrawCall> calls;
  int liveTextures = 0;
  int liveFonts = 0;

 private:
  struct Texture {
    std::u16string name;
  };
  struct Font {
    int height;
  };
  void Record(DUIDrawCall call);

  DUICooperativeLevel m_Level = DUICooperativeLevel::kReady;
  int m_nWidth = 1024;
  int m_nHeight = 768;
  int m_nTextureWidth = 256;
  int m_nTextureHeight = 256;
  bool m_bContentOnly = false;
  bool m_bTrailingBlanks = true;
  std::set<std::u16string> m_Missing;
};
