// Fuzz target: the login banner's text layout and movement over arbitrary
// texts, with character widths taken from the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ui/services/CResidentLoginDraw.h"
#include "ui/services/IScreenOverlayHost.h"

namespace {

class FuzzHost : public IScreenOverlayHost {
 public:
  FuzzHost(const std::uint8_t* data, std::size_t size) : m_pData(data), m_nSize(size) {}
  int GetScreenWidth() const override { return 800; }
  int GetScreenHeight() const override { return 600; }
  std::uint32_t GetFrameTime() const override { return time; }
  DUIPoint GetCursor() const override { return {}; }
  bool GetHeroBattleIndex(int* index) const override {
    *index = -1;
    return true;
  }
  int MeasureTextWidth(int, const char16_t* text, int count) override {
    int width = 0;
    for (int i = 0; i < count && text[i] != 0; ++i)
      width += m_nSize > 0 ? m_pData[text[i] % m_nSize] % 200 : 7;
    return width;
  }
  int MeasureTextHeight(int, const char16_t*, int) override { return m_nSize > 0 ? m_pData[0] % 40 : 13; }
  void DrawText(int, const char16_t* text, int count, const DUIRect&, std::uint32_t, std::uint32_t,
                std::uint32_t) override {
    for (int i = 0; i < count; ++i) sum += text[i];
  }
  void ShowScreenTexture(int, int, int, float, int, int) override {}
  void HideScreenTexture(int) override {}
  int LoadTexture(const char16_t*) override { return 1; }
  void DrawScreenQuad(int, int, int, int, int) override {}
  void ReplaceEmoticonShortcuts(char16_t*, int) override {}
  bool FindEmoticon(int sheet, int, bool* animated, std::uint32_t durations[kFrames]) override {
    *animated = sheet % 2 == 0;
    for (int i = 0; i < kFrames; ++i) durations[i] = 10;
    return sheet >= 0 && sheet < 10;
  }
  void DrawEmoticon(int, int, const DUIRect&) override {}
  void RequestWhisperById(std::int32_t, const char16_t*) override {}
  void RequestWhisperByCharId(std::int32_t, const char16_t*) override {}

  std::uint32_t time = 1;
  std::uint32_t sum = 0;

 private:
  const std::uint8_t* m_pData;
  std::size_t m_nSize;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzHost host(data, size);
  std::u16string text;
  for (std::size_t i = 0; i + 1 < size && text.size() < 600; i += 2) {
    const auto c = static_cast<char16_t>(data[i] | data[i + 1] << 8);
    text.push_back(c == 0 ? u'{' : c);
  }
  CResidentLoginLine line(host);
  if (line.SetText(text.c_str())) {
    const int length = static_cast<int>(std::u16string(line.GetText()).size());
    for (const TextLineSegment& segment : line.GetSegments())
      if (segment.start < 0 || segment.length < 0 || segment.start + segment.length > length) std::abort();
  }
  CResidentLoginDraw banners(host);
  for (int i = 0; i < 7; ++i)
    banners.AddMessage(text.c_str() + std::min<std::size_t>(text.size(), i * 3u), 1 + i, 1, nullptr);
  for (int step = 0; step < 40; ++step) {
    host.time += 250;
    banners.Action();
    banners.Draw();
  }
  return 0;
}
