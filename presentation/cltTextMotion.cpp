#include "presentation/cltTextMotion.h"

namespace {
constexpr std::uint32_t kPalette[32] = {
    0xFF000000u, 0xFFE3E3E3u, 0xFFFBD2D7u, 0xFFBEFB48u, 0xFF3030FEu, 0xFFFFD52Eu, 0xFF51EEFFu, 0xFFF51F1Fu,
    0xFFFF529Au, 0xFFFF8A18u, 0xFF26D239u, 0xFF88F9EDu, 0xFF44C4FFu, 0xFF58DDB3u, 0xFFFF8A18u, 0xFFD6A0FFu,
    0xFFA48BFFu, 0xFFFF9393u, 0xFF5AE248u, 0xFFFFD52Eu, 0xFFFEB3E8u, 0xFF9DF63Eu, 0xFFF8FBAEu, 0xFFF8B06Au,
    0xFF5BC1ECu, 0xFF858585u, 0xFFD2C451u, 0xFF90A2FFu, 0xFFB9A0B2u, 0xFF5EEABDu, 0xFFA6C788u, 0xFF85DCF5u,
};
}  // namespace

std::uint32_t cltTextMotion::GetTextColor(std::int32_t kind) {
  if (kind < 1 || kind > 32) return static_cast<std::uint32_t>(kind);
  return kPalette[kind - 1];
}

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
