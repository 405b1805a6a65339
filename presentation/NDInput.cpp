#include "presentation/NDInput.h"

void NDInput::SetKey(int key, bool down) {
  if (key < 0 || key >= kKeyCount) return;
  m_Current.set(static_cast<std::size_t>(key), down);
}

bool NDInput::IsKeyDown(int key) const {
  if (m_bSuppressed || key < 0 || key >= kKeyCount) return false;
  return m_Current.test(static_cast<std::size_t>(key));
}

bool NDInput::IsKeyPressed(int key) const {
  if (m_bSuppressed || key <= 0 || key >= kKeyCount) return false;
  const auto k = static_cast<std::size_t>(key);
  return m_Current.test(k) && !m_Previous.test(k);
}
