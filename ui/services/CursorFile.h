#pragma once
// The checks a cursor file passes before the headless system cursor takes
// it: a cursor or icon directory (type 2 or 1) whose every image is a
// 40-byte-header bitmap (1, 4, 8, 16, 24 or 32 bits, uncompressed, colour
// rows and AND mask inside the entry), or an animated cursor (RIFF form
// "ACON": an "anih" header of 36 bytes with icon frames, a LIST "fram" of
// that many "icon" chunks, each a valid cursor directory, and optional
// "seq " and "rate" tables of the header's step count).
#include <cstddef>
#include <cstdint>

class CursorFile {
 public:
  static constexpr int kMaxImageSide = 256;

  struct Info {
    bool animated = false;
    int frames = 0;  // 1 for a still cursor
    int steps = 0;   // shown frames of one loop
    int width = 0;   // of the first image
    int height = 0;
    int hotspotX = 0;
    int hotspotY = 0;
  };

  // False, leaving `info` untouched, when the bytes are no such file.
  static bool Read(const std::uint8_t* data, std::size_t size, Info* info);

 private:
  static bool ReadDirectory(const std::uint8_t* data, std::size_t size, Info* info);
  static bool ReadAnimated(const std::uint8_t* data, std::size_t size, Info* info);
  static bool CheckBitmap(const std::uint8_t* image, std::size_t size, int* width, int* height);
};
