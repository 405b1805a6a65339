#pragma once
// What the dialog toolkit draws with: textures and fonts made from files
// and faces, one sprite pass at a time for textured rectangles and texts,
// filled rectangles, line strips, a scissor, a saved device state and the
// test of whether the device can draw at all. Direct3D 9 with the D3DX
// sprite and font objects implements it on Windows; a recording device
// that keeps a list of what was drawn, with fixed font metrics, natively.
#include <cstdint>

#include "ui/toolkit/DUIRect.h"
#include "ui/toolkit/DUIResult.h"

enum class DUICooperativeLevel : std::int32_t {
  kReady = 0,
  kDeviceLost = 1,      // the device is gone; nothing can be drawn until it is reset
  kDeviceNotReset = 2,  // the device can be reset now
  kOtherError = 3,
};

class IDUIDrawDevice {
 public:
  virtual ~IDUIDrawDevice() = default;

  virtual DUICooperativeLevel TestCooperativeLevel() = 0;
  virtual int GetBackBufferWidth() const = 0;
  virtual int GetBackBufferHeight() const = 0;

  // A texture from an image file with the image's size; null when the file
  // cannot be read.
  virtual void* CreateTexture(const char16_t* fileName, int* width, int* height) = 0;
  virtual void ReleaseTexture(void* texture) = 0;
  // A font of the face, cell height and weight; null when it cannot be made.
  virtual void* CreateFont(const char16_t* face, int height, int weight) = 0;
  virtual void ReleaseFont(void* font) = 0;

  // The whole device state, saved and put back.
  virtual DUIResult CaptureState() = 0;
  virtual void ApplyState() = 0;

  virtual void BeginSprite() = 0;
  virtual void EndSprite() = 0;
  // The source rectangle of the texture, scaled onto the destination, in an
  // ARGB colour.
  virtual DUIResult DrawSprite(void* texture, const DUIRect& source, const DUIRect& destination,
                               std::uint32_t color) = 0;
  // `count` characters of the text (-1: all) in the rectangle, with a
  // DrawText format and an ARGB colour.
  virtual DUIResult DrawText(void* font, const char16_t* text, int count, const DUIRect& rectangle,
                             std::uint32_t format, std::uint32_t color) = 0;
  // The rectangle the text takes when drawn from the rectangle's top left.
  virtual DUIResult MeasureText(void* font, const char16_t* text, int count, std::uint32_t format,
                                DUIRect* rectangle) = 0;
  virtual void DrawRect(const DUIRect& rectangle, std::uint32_t color) = 0;
  virtual void DrawLineStrip(const DUIPoint* points, int count, std::uint32_t color) = 0;
  // Null switches the scissor off.
  virtual void SetScissor(const DUIRect* rectangle) = 0;
};
