#pragma once
// Short login announcements (a friend or member came on line): each slides
// in from the right edge as a 160 x 82 banner and out again; a click on it
// opens a whisper to that person. Five slots; one banner moves at a time.
#include <array>
#include <cstdint>
#include <memory>

#include "ui/services/CResidentLoginLine.h"

class IScreenOverlayHost;

class CResidentLoginDraw {
 public:
  static constexpr int kSlots = 5;
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 82;
  static constexpr int kTop = 400;
  static constexpr int kTextLeft = 10;
  static constexpr int kTextBottom = 62;

  explicit CResidentLoginDraw(IScreenOverlayHost& host);
  ~CResidentLoginDraw();

  // The slot taken, or -1 (null text, person id below 1, no slot).
  int AddMessage(const char16_t* text, std::int32_t personId, std::uint8_t whisperById,
                 const std::int32_t* key);
  void Action();
  void Draw();
  bool HitTest(std::int16_t x, std::int16_t y) const;
  void OnClick();
  bool IsShowing() const;

  int GetCurrent() const { return m_nCurrent; }
  const CResidentLoginLine* GetBanner(int slot) const {
    return slot >= 0 && slot < kSlots ? m_Banners[static_cast<std::size_t>(slot)].get() : nullptr;
  }

 private:
  CResidentLoginLine* Shown() const;

  IScreenOverlayHost& m_Host;
  std::int32_t m_nCurrent = -1;
  std::int32_t m_nMarked = -1;
  int m_nTexture = -1;
  std::array<std::uint32_t, kSlots> m_StepTimes = {};
  std::array<std::unique_ptr<CResidentLoginLine>, kSlots> m_Banners;
};
