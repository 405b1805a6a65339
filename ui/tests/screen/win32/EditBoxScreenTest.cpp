// An input-method edit box drawn on a real window under Wine through a GDI
// drawing device of this test: text, a selection and a composition whose
// caret comes from the real text analysis. The frame is saved as a picture
// ("EditBoxScreen.bmp" in the test's folder) and its pixels are checked.
// The text analysis and the input-method manager are the system's own,
// loaded from the system folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/KeyState.h"
#include "platform/Window.h"
#include "ui/controls/CDUIIMEEditBox.h"
#include "ui/tests/DUITestDoubles.h"
#include "ui/tests/screen/win32/ScreenGdi.h"
#include "ui/toolkit/CDUIImeComposition.h"
#include "ui/toolkit/CDUIImeLibraries.h"
#include "ui/toolkit/CDUIImeState.h"
#include "ui/toolkit/CDUITextBuffer.h"
#include "ui/toolkit/DUIScriptLibrary.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 80;

// The drawing device over the GDI picture.
class GdiDrawDevice : public IDUIDrawDevice {
 public:
  GdiDrawDevice() : m_pScreen(ScreenGdiCreate(kWidth, kHeight)) {
    ScreenGdiFill(m_pScreen, 0, 0, kWidth, kHeight, 0xFF202830u);
  }
  ~GdiDrawDevice() override { ScreenGdiDestroy(m_pScreen); }
  DUICooperativeLevel TestCooperativeLevel() override { return DUICooperativeLevel::kReady; }
  int GetBackBufferWidth() const override { return kWidth; }
  int GetBackBufferHeight() const override { return kHeight; }
  void* CreateTexture(const char16_t*, int* width, int* height) override {
    *width = *height = 16;
    return this;
  }
  void ReleaseTexture(void*) override {}
  void* CreateFont(const char16_t*, int height, int weight) override {
    return ScreenGdiCreateFont(height, weight);
  }
  void ReleaseFont(void* font) override { ScreenGdiReleaseFont(font); }
  DUIResult CaptureState() override { return kDUI_OK; }
  void ApplyState() override {}
  void BeginSprite() override {}
  void EndSprite() override {}
  DUIResult DrawSprite(void*, const DUIRect&, const DUIRect& destination, std::uint32_t color) override {
    ScreenGdiFill(m_pScreen, destination.left, destination.top, destination.right, destination.bottom,
                  (color & 0x00FFFFFFu) | 0x60000000u);
    return kDUI_OK;
  }
  DUIResult DrawText(void* font, const char16_t* text, int count, const DUIRect& rectangle,
                     std::uint32_t format, std::uint32_t color) override {
    if (font == nullptr || text == nullptr) return kDUI_E_FAIL;
    ScreenGdiText(m_pScreen, font, text, count, rectangle.left, rectangle.top, rectangle.right,
                  rectangle.bottom, format, color);
    return kDUI_OK;
  }
  DUIResult MeasureText(void* font, const char16_t* text, int count, std::uint32_t format,
                        DUIRect* rectangle) override {
    int width = 0, height = 0;
    if (font == nullptr || text == nullptr || rectangle == nullptr ||
        !ScreenGdiMeasure(font, text, count, format, &width, &height))
      return kDUI_E_FAIL;
    rectangle->right = rectangle->left + width;
    rectangle->bottom = rectangle->top + height;
    return kDUI_OK;
  }
  void DrawRect(const DUIRect& r, std::uint32_t color) override {
    ScreenGdiFill(m_pScreen, r.left, r.top, r.right, r.bottom, color);
  }
  void DrawLineStrip(const DUIPoint*, int, std::uint32_t) override {}
  void SetScissor(const DUIRect*) override {}

  std::uint32_t Pixel(int x, int y) const { return ScreenGdiPixel(m_pScreen, x, y); }
  void* Show() { return ScreenGdiShow(m_pScreen); }
  bool Save(const char* path) const { return ScreenGdiSave(m_pScreen, path); }

 private:
  ScreenGdi* m_pScreen;
};

class GdiRenderer : public TestRenderer {
 public:
  GdiRenderer() { fonts.reserve(16); }
  ~GdiRenderer() override {
    for (CDUIFontNode& font : fonts) device.ReleaseFont(font.m_pDeviceFont);
  }
  IDUIDrawDevice* GetDrawDevice() const override { return const_cast<GdiDrawDevice*>(&device); }
  int AddFont(const char16_t* face, int height, int weight) override {
    const int index = TestRenderer::AddFont(face, height, weight);
    fonts[static_cast<std::size_t>(index)].m_pDeviceFont = device.CreateFont(face, height, weight);
    return index;
  }
  GdiDrawDevice device;
};

// The composition the test types, handed out as the input-method manager would.
std::u16string g_Composition;

// Runs `step` with Shift held in the thread's keyboard state.
template <class Step>
void WithShift(Step step) {
  platform::SetHeadlessKeyDown(platform::vk::Shift, true);
  step();
  platform::SetHeadlessKeyDown(platform::vk::Shift, false);
}

TEST(EditBoxScreen, TextSelectionAndCompositionAreDrawnWithTheSystemTextAnalysis) {
  // The system's libraries, from the system folder.
  CDUITextBuffer::LoadScriptLibrary();
  ASSERT_TRUE(DUIScriptLibraryLoaded());
  CDUIImeLibraries::Load();
  EXPECT_TRUE(CDUIImeLibraries::IsLoaded());
  EXPECT_EQ(CDUIImeComposition::Text().GetCapacity(), 512);
  g_DUIFontDeviceContext = [](void* font) -> void* { return font; };

  GdiRenderer renderer;
  TestLook look;
  TestInput input;
  DUIServices::s_pLook = &look;
  DUIServices::s_pInput = &input;
  const DUIImeFunctions system = CDUIImeLibraries::Get();
  {
    CDUIDialog dialog;
    dialog.Init(&renderer, true);
    dialog.Setup(9, kDUIDialogNormal, nullptr, nullptr, u"", 0, 0, 0, kWidth, kHeight, 0, 0, 0, 0, false,
                 false, false, 255, 0);
    CDUIIMEEditBox* box = nullptr;
    ASSERT_EQ(
        dialog.AddIMEEditBox(1, nullptr, 10, 10, 300, 26, u"", 0, false, false, {}, 16, 400, false, &box),
        kDUI_OK);
    box->SetImeEnabled(true);
    box->ShowIndicator(true);
    box->SetText(u"Hello brave world", false);
    dialog.RequestFocus(box);

    // Word stops come from the system's analysis: Ctrl+Left moves the caret
    // back (without the library it would stay at the end).
    ASSERT_EQ(box->GetCaret(), 17);
    platform::SetHeadlessKeyDown(platform::vk::Control, true);
    box->HandleKeyboard(platform::wm::KeyDown, platform::vk::Left, 0);
    platform::SetHeadlessKeyDown(platform::vk::Control, false);
    EXPECT_LT(box->GetCaret(), 17);
    box->HandleKeyboard(platform::wm::KeyDown, platform::vk::End, 0);

    // A composition at the end, handed out by a scripted manager with a context.
    DUIImeFunctions scripted = system;
    scripted.GetContext = [](platform::WindowHandle) -> DUIInputContext { return &g_Composition; };
    scripted.ReleaseContext = [](platform::WindowHandle, DUIInputContext) { return true; };
    scripted.GetCompositionString = [](DUIInputContext, std::uint32_t index, void* buffer,
                                       std::uint32_t bytes) {
      if (index == ime::kCursorPos) return static_cast<std::int32_t>(g_Composition.size());
      const std::uint32_t size =
          std::min<std::uint32_t>(static_cast<std::uint32_t>(g_Composition.size() * 2), bytes);
      if (index == ime::kCompStr && buffer != nullptr) std::memcpy(buffer, g_Composition.data(), size);
      return index == ime::kCompStr ? static_cast<std::int32_t>(size) : kDUIImeErrorGeneral;
    };
    CDUIImeLibraries::Get() = scripted;
    CDUIImeState::s_bSystemEnabled = true;
    g_Composition = u"nihao";
    box->MsgProc(ime::kComposition, 0, static_cast<std::intptr_t>(ime::kCompStr | ime::kCursorPos));
    EXPECT_EQ(std::u16string(CDUIImeComposition::Text().GetText()), u"nihao");

    // The selection again (End collapsed it), then the frame.
    box->HandleKeyboard(platform::wm::KeyDown, platform::vk::Home, 0);
    WithShift([box] {
      for (int i = 0; i < 5; ++i) box->HandleKeyboard(platform::wm::KeyDown, platform::vk::Right, 0);
    });
    ASSERT_EQ(box->GetAnchor(), 0);
    ASSERT_EQ(box->GetCaret(), 5);
    box->Render(nullptr, 0.0f, 0);
    // The composition is shaped with its font: "nih" ends right of its start.
    int x = 0;
    EXPECT_GE(CDUIImeComposition::Text().CharToX(3, false, &x), 0);
    EXPECT_GT(x, 0);
    void* window = renderer.device.Show();
    EXPECT_NE(window, nullptr);
    EXPECT_TRUE(renderer.device.Save("EditBoxScreen.bmp"));
    ScreenGdiCloseWindow(window);

    // The selection's colour blended over the background behind "Hello"
    // (more red than blue, where text and background are grey or blue), and
    // the composition's dark box after it.
    const DUIRect& text = box->GetTextRect();
    const std::uint32_t selected = renderer.device.Pixel(text.left + 3, text.top);
    EXPECT_GT((selected >> 16) & 0xFF, (selected & 0xFF) + 0x10) << std::hex << selected;
    const std::uint32_t after = renderer.device.Pixel(text.right - 3, text.top);
    EXPECT_LE((after >> 16) & 0xFF, (after & 0xFF)) << std::hex << after;
    const int compositionLeft = CDUIImeComposition::s_nOriginX;
    EXPECT_GT(compositionLeft, text.left + 20);
    bool darkBox = false;
    for (int px = compositionLeft + 1; px < compositionLeft + 10; ++px)
      darkBox = darkBox || (renderer.device.Pixel(px, CDUIImeComposition::s_nOriginY + 1) & 0xFF) < 0x20;
    EXPECT_TRUE(darkBox);
    CDUIDialog::ReleaseToolkitFocus();
  }
  CDUIImeLibraries::Get() = system;
  CDUIImeState::Reset();
  CDUIImeComposition::Clear();
  g_DUIFontDeviceContext = [](void*) -> void* { return nullptr; };
  DUIServices::s_pLook = nullptr;
  DUIServices::s_pInput = nullptr;
}

}  // namespace
