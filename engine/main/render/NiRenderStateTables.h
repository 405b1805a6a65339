#pragma once
// Four small lookup tables the renderer translates engine state codes with,
// filled once at the main library's start-up, and four process-wide
// switches the renderer base passes on to the renderer: the first three on,
// the fourth value 0; nothing changes them.
#include <cstdint>

class NiRenderStateTables {
 public:
  static constexpr std::uint32_t kEntries = 15;

  // Fills the tables (entry i is i, i, i and i * 256) and marks them ready.
  static void Initialize();
  static bool IsReady() { return ms_bReady; }

  static std::uint32_t GetFirst(std::uint32_t i) { return i < kEntries ? ms_auiFirst[i] : 0; }
  static std::uint32_t GetSecond(std::uint32_t i) { return i < kEntries ? ms_auiSecond[i] : 0; }
  static std::uint8_t GetByte(std::uint32_t i) { return i < kEntries ? ms_aucBytes[i] : 0; }
  static std::uint32_t GetScaled(std::uint32_t i) { return i < kEntries ? ms_auiScaled[i] : 0; }

  static std::uint8_t GetFirstSwitch() { return ms_ucFirstSwitch; }
  static std::uint8_t GetSecondSwitch() { return ms_ucSecondSwitch; }
  static std::uint8_t GetThirdSwitch() { return ms_ucThirdSwitch; }
  static std::uint8_t GetFourthValue() { return ms_ucFourthValue; }

 private:
  static std::uint32_t ms_auiFirst[kEntries];
  static std::uint32_t ms_auiSecond[kEntries];
  static std::uint8_t ms_aucBytes[kEntries];
  static std::uint32_t ms_auiScaled[kEntries];
  static bool ms_bReady;
  static const std::uint8_t ms_ucFirstSwitch;
  static const std::uint8_t ms_ucSecondSwitch;
  static const std::uint8_t ms_ucThirdSwitch;
  static const std::uint8_t ms_ucFourthValue;
};
