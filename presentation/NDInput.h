#pragma once
// The keyboard state the client reads once per frame, by the engine's key
// codes: a key is down while held (unless input is suppressed) and pressed
// only in the frame in which it went down. Key 0 is never pressed.
#include <bitset>
#include <cstdint>

class NDInput {
 public:
  static constexpr int kKeyCount = 256;

  // Starts a frame: the current key map becomes the previous one.
  void BeginFrame() { m_Previous = m_Current; }
  void SetKey(int key, bool down);
  bool IsKeyDown(int key) const;
  bool IsKeyPressed(int key) const;
  void SetSuppressed(bool on) { m_bSuppressed = on; }

  // Set by the options: clicks on other players attack them.
  std::uint8_t m_bFlag = 0;

 private:
  std::bitset<kKeyCount> m_Current;
  std::bitset<kKeyCount> m_Previous;
  bool m_bSuppressed = false;
};
