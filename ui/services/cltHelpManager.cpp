#include "ui/services/cltHelpManager.h"

#include <string_view>

#include "support/profiler/ProfileLabel.h"
#include "support/profiler/ProfileScope.h"
#include "ui/services/IHelpBoxRenderer.h"

cltHelpManager::cltHelpManager(IHelpBoxRenderer& renderer) : m_Renderer(renderer) {}

bool cltHelpManager::Show(const char16_t* text, int x, int y) {
  if (text == nullptr) return false;
  for (const cltHelpBox& box : m_Boxes) {
    if (box.IsShown() && box.m_nX == x && box.m_nY == y) return false;
  }
  const int same = FindByText(text);
  if (same >= 0) {
    MoveTo(same, x, y);
    return false;
  }
  for (cltHelpBox& box : m_Boxes) {
    if (!box.IsShown()) {
      box.Open(m_Renderer, text, x, y);
      return true;
    }
  }
  return false;
}

int cltHelpManager::FindByText(const char16_t* text) const {
  if (text == nullptr) return -1;
  // Compared as the boxes hold their texts: cut to the box's capacity.
  std::u16string_view wanted(text);
  if (wanted.size() > cltHelpBox::kTextCapacity - 1) wanted = wanted.substr(0, cltHelpBox::kTextCapacity - 1);
  for (int i = 0; i < kBoxCount; ++i) {
    const cltHelpBox& box = m_Boxes[static_cast<std::size_t>(i)];
    if (box.IsShown() && wanted == std::u16string_view(box.GetText())) return i;
  }
  return -1;
}

void cltHelpManager::MoveTo(int index, int x, int y) {
  if (index < 0 || index >= kBoxCount) return;
  cltHelpBox& box = m_Boxes[static_cast<std::size_t>(index)];
  if (!box.IsShown()) return;
  box.m_nX = x;
  box.m_nY = y;
}

void cltHelpManager::HideAll() {
  for (cltHelpBox& box : m_Boxes) {
    if (box.IsShown()) box.Reset();
  }
}

void cltHelpManager::Draw3D() {
  VM_PROFILE_SCOPE("cltHelpManager::Draw3D");
  for (cltHelpBox& box : m_Boxes) {
    if (box.IsShown() && !box.Draw(m_Renderer)) box.Reset();
  }
}
