#include "presentation/cltTextMotion.h"

bool cltTextMotion::SetLineforText(const char16_t* text, std::int32_t colourKind, std::int32_t /*flag*/) {
  if (text == nullptr) return false;
  const std::u16string all(text);
  if (all.size() >= kMaxTextChars) return false;
  const std::size_t split = all.find(u"\r\n");
  if (split == std::u16string::npos) {
    Add(all, colourKind);
  } else {
    Add(all.substr(0, split), colourKind);
    Add(all.substr(split + 2), colourKind);
  }
  return true;
}

void cltTextMotion::Add(std::u16string text, std::int32_t colourKind) {
  m_Lines.push_back(Line{std::move(text), colourKind});
  while (m_Lines.size() > kMaxLines) m_Lines.pop_front();
}
