#pragma once
// A control's colour per state (0 normal, 1 disabled, 2 hidden, 3 focus,
// 4 mouse-over, 5 pressed) and the current colour that fades towards the
// colour of the control's state.
#include <cstdint>

enum DUIControlState : int {
  kDUIStateNormal = 0,
  kDUIStateDisabled = 1,
  kDUIStateHidden = 2,
  kDUIStateFocus = 3,
  kDUIStateMouseOver = 4,
  kDUIStatePressed = 5,
  kDUIStateCount = 6,
};

inline constexpr std::uint32_t kDUIDisabledColor = 0xC8808080u;
inline constexpr float kDUIBlendRate = 0.7f;

class CDUIBlendColor {
 public:
  // All states take `defaultColor`, then the disabled and hidden states their
  // own; the current colour starts at the hidden state's.
  void Init(std::uint32_t defaultColor, std::uint32_t disabledColor = kDUIDisabledColor,
            std::uint32_t hiddenColor = 0);
  // current += (state colour - current) * (1 - rate^(30 * elapsed)).
  void Blend(int state, float elapsedSeconds, float rate = kDUIBlendRate);
  // The current colour becomes the given state's colour at once.
  void SetCurrent(std::uint32_t argb);
  std::uint32_t CurrentArgb() const;

  std::uint32_t m_States[kDUIStateCount] = {};
  // Red, green, blue, alpha, each 0..1.
  float m_Current[4] = {};
};
