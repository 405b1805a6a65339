// An input-method edit box drawn on a real window under Wine through a GDI
// drawing device of this test: text, a selection and a composition whose
// caret comes from the real text analysis. The frame is saved as a picture
// ("EditBoxScreen.bmp" in the test's folder) and its pixels are checked.
// The text analysis and the input-method manager are the system's own,
// loaded from the system folder.
#include <windows.h>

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
#include "ui/toolkit/CDUIImeComposition.h"
#include "ui/toolkit/CDUIImeLibraries.h"
#include "ui/toolkit/CDUIImeState.h"
#include "ui/toolkit/CDUITextBuffer.h"
#include "ui/toolkit/DUIScriptLibrary.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 80;

// Draws into a 32-bit DIB with GDI text and blended rectangles.
class GdiDrawDevice : public IDUIDrawDevice {
 public:
  GdiDrawDevice() {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    m_Dc = CreateCompatibleDC(nullptr);
    m_Bitmap = CreateDIBSection(m_Dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_Bits), nullptr, 0);
    SelectObject(m_Dc, m_Bitmap);
    SetBkMode(m_Dc, TRANSPARENT);
    Fill({0, 0, kWidth, kHeight}, 0xFF202830u);
  }
  ~GdiDrawDevice() override {
    DeleteDC(m_Dc);
    DeleteObject(m_Bitmap);
  }
  DUICooperativeLevel TestCooperativeLevel() override { return DUICooperativeLevel::kReady; }
  int GetBackBufferWidth() const override { return kWidth; }
  int GetBackBufferHeight() const override { return kHeight; }
  void* CreateTexture(const char16_t*, int* width, int* height) override {
    *width = *height = 16;
    return this;
  }
  void ReleaseTexture(void*) override {}
  // A font is a memory device context with the font selected: the text
  // analysis measures with it.
  void* CreateFont(const char16_t*, int height, int weight) override {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font =
        CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, L"Tahoma");
    SelectObject(dc, font);
    return dc;
  }
  void ReleaseFont(void* font) override {
    if (font == nullptr) return;
    HDC dc = static_cast<HDC>(font);
    HGDIOBJ selected = GetCurrentObject(dc, OBJ_FONT);
    DeleteDC(dc);
    DeleteObject(selected);
  }
  DUIResult CaptureState() override { return kDUI_OK; }
  void ApplyState() override {}
  void BeginSprite() override {}
  void EndSprite() override {}
  DUIResult DrawSprite(void*, const DUIRect&, const DUIRect& destination, std::uint32_t color) override {
    // The frame pieces: a thin rim in the element's colour.
    Fill(destination, (color & 0x00FFFFFFu) | 0x60000000u);
    return kDUI_OK;
  }
  DUIResult DrawText(void* font, const char16_t* text, int count, const DUIRect& rectangle,
                     std::uint32_t format, std::uint32_t color) override {
    if (font == nullptr || text == nullptr) return kDUI_E_FAIL;
    SelectObject(m_Dc, GetCurrentObject(static_cast<HDC>(font), OBJ_FONT));
    SetTextColor(m_Dc, RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF));
    RECT r{rectangle.left, rectangle.top, rectangle.right, rectangle.bottom};
    ::DrawTextW(m_Dc, reinterpret_cast<const wchar_t*>(text), count, &r, (format & 0xFFFF) | DT_NOCLIP);
    return kDUI_OK;
  }
  DUIResult MeasureText(void* font, const char16_t* text, int count, std::uint32_t format,
                        DUIRect* rectangle) override {
    if (font == nullptr || text == nullptr || rectangle == nullptr) return kDUI_E_FAIL;
    RECT r{rectangle->left, rectangle->top, rectangle->left, rectangle->top};
    ::DrawTextW(static_cast<HDC>(font), reinterpret_cast<const wchar_t*>(text), count, &r,
                (format & 0xFFFF) | DT_CALCRECT | DT_SINGLELINE);
    rectangle->right = r.right;
    rectangle->bottom = r.bottom;
    return kDUI_OK;
  }
  void DrawRect(const DUIRect& rectangle, std::uint32_t color) override { Fill(rectangle, color); }
  void DrawLineStrip(const DUIPoint*, int, std::uint32_t) override {}
  void SetScissor(const DUIRect*) override {}

  // 0xRRGGBB at (x, y).
  std::uint32_t Pixel(int x, int y) const { return m_Bits[y * kWidth + x] & 0xFFFFFFu; }
  void Show(HWND window) {
    HDC dc = GetDC(window);
    BitBlt(dc, 0, 0, kWidth, kHeight, m_Dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
  }
  bool Save(const std::string& path) const {
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biWidth = kWidth;
    header.biHeight = -kHeight;
    header.biPlanes = 1;
    header.biBitCount = 32;
    const DWORD bytes = kWidth * kHeight * 4;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(header);
    file.bfSize = file.bfOffBits + bytes;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    out.write(reinterpret_cast<const char*>(m_Bits), bytes);
    return static_cast<bool>(out);
  }

 private:
  void Fill(const DUIRect& r, std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    for (int y = std::max(0, r.top); y < std::min(kHeight, r.bottom); ++y)
      for (int x = std::max(0, r.left); x < std::min(kWidth, r.right); ++x) {
        std::uint32_t& p = m_Bits[y * kWidth + x];
        std::uint32_t out = 0;
        for (int shift : {0, 8, 16}) {
          const std::uint32_t s = (argb >> shift) & 0xFF, d = (p >> shift) & 0xFF;
          out |= ((s * alpha + d * (255 - alpha)) / 255) << shift;
        }
        p = out;
      }
  }

  HDC m_Dc = nullptr;
  HBITMAP m_Bitmap = nullptr;
  std::uint32_t* m_Bits = nullptr;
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
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  step();
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
}

HWND MakeWindow() {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"VerimondeEditBoxScreen";
  RegisterClassW(&wc);
  HWND window = CreateWindowW(L"VerimondeEditBoxScreen", L"Edit box", WS_POPUP | WS_VISIBLE, 0, 0, kWidth,
                              kHeight, nullptr, nullptr, wc.hInstance, nullptr);
  return window;
}

TEST(EditBoxScreen, TextSelectionAndCompositionAreDrawnWithTheSystemTextAnalysis) {
  // The system's libraries, from the system folder.
  CDUITextBuffer::LoadScriptLibrary();
  ASSERT_TRUE(DUIScriptLibraryLoaded());
  CDUIImeLibraries::Load();
  EXPECT_TRUE(CDUIImeLibraries::IsLoaded());
  EXPECT_EQ(CDUIImeComposition::Text().GetCapacity(), 512);
  g_DUIFontDeviceContext = [](void* font) -> void* { return font; };

  HWND window = MakeWindow();
  ASSERT_NE(window, nullptr);
  GdiRenderer renderer;
  renderer.window = window;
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

    // Word stops come from the system's analysis: Ctrl+Left stops at "world".
    platform::SetHeadlessKeyDown(platform::vk::Control, true);
    box->HandleKeyboard(platform::wm::KeyDown, platform::vk::Left, 0);
    platform::SetHeadlessKeyDown(platform::vk::Control, false);
    EXPECT_EQ(box->GetCaret(), 12);
    // Select "brave " with Shift+Left.
    WithShift([box] {
      for (int i = 0; i < 6; ++i) box->HandleKeyboard(platform::wm::KeyDown, platform::vk::Left, 0);
    });
    EXPECT_EQ(box->GetAnchor(), 12);
    EXPECT_EQ(box->GetCaret(), 6);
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
    int x = 0;
    EXPECT_GE(CDUIImeComposition::Text().CharToX(3, false, &x), 0);
    EXPECT_GT(x, 0);

    // The selection again (End collapsed it), then the frame.
    box->HandleKeyboard(platform::wm::KeyDown, platform::vk::Home, 0);
    WithShift([box] {
      for (int i = 0; i < 5; ++i) box->HandleKeyboard(platform::wm::KeyDown, platform::vk::Right, 0);
    });
    ASSERT_EQ(box->GetAnchor(), 0);
    ASSERT_EQ(box->GetCaret(), 5);
    box->Render(nullptr, 0.0f, 0);
    renderer.device.Show(window);
    EXPECT_TRUE(renderer.device.Save("EditBoxScreen.bmp"));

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
  DestroyWindow(window);
}

}  // namespace
