#pragma once
// The client's screen-texture slots (47): pictures drawn over the screen
// (logo, loading pictures, full-screen images). A slot holds a picture of
// a size; showing places it in a rectangle; releasing empties the slot.
#include <array>
#include <cstdint>
#include <string>

class NScreenTextureDraw {
 public:
  static constexpr int kSlotCount = 47;

  struct Slot {
    std::string path;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool shown = false;
    bool drawMarked = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t drawWidth = 0;
    std::int32_t drawHeight = 0;
    float alpha = 1.0f;
  };

  // Takes the picture of a file for a slot; its size comes from the file's
  // TGA header (0 by 0 when the file is missing or is no TGA). False for a
  // slot outside 0..46.
  bool LoadTexture(int slot, const std::string& path);
  // Reads the size of a TGA header (18 bytes or more); false when the bytes
  // are no uncompressed or run-length TGA.
  static bool ReadTgaSize(const std::uint8_t* bytes, std::size_t size, std::int32_t& width,
                          std::int32_t& height);

  bool Show(int slot, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
  void MarkForDraw(int slot);
  bool IsShown(int slot) const;
  void Release(int slot);
  void SetAlpha(int slot, float alpha);
  float GetAlpha(int slot) const;
  bool GetTextureSize(int slot, std::int32_t& width, std::int32_t& height) const;
  const Slot* GetSlot(int slot) const;

 private:
  Slot* At(int slot);
  std::array<Slot, kSlotCount> m_Slots{};
};
