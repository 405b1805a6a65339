// Off Windows there is no input-method manager: every entry keeps its
// fallback. The headless keyboard has an English (United States) layout;
// keys pressed by the input-method layer go to the headless key state.
#include <cstring>

#include "platform/KeyState.h"
#include "platform/Text.h"
#include "ui/toolkit/CDUIImeLibraries.h"

namespace {

struct Abbreviation {
  std::uint16_t language;
  const char16_t* name;
};
constexpr Abbreviation kAbbreviations[] = {
    {0x0409, u"ENU"}, {0x0809, u"ENG"}, {0x0407, u"DEU"}, {0x040C, u"FRA"},
    {0x0410, u"ITA"}, {0x0C0A, u"ESN"}, {0x0419, u"RUS"}, {0x0412, u"KOR"},
    {0x0411, u"JPN"}, {0x0404, u"CHT"}, {0x0804, u"CHS"},
};

bool Abbreviate(std::uint16_t language, char16_t name[5]) {
  for (const Abbreviation& entry : kAbbreviations) {
    if (entry.language != language) continue;
    std::memcpy(name, entry.name, 4 * sizeof(char16_t));
    return true;
  }
  return false;
}

int MultiByte(std::uint32_t, const char* text, int bytes, char16_t* out, int capacity) {
  const std::u16string wide = platform::AnsiToUtf16(std::string_view(text, static_cast<std::size_t>(bytes)));
  const int n = std::min(static_cast<int>(wide.size()), capacity);
  std::memcpy(out, wide.data(), static_cast<std::size_t>(n) * sizeof(char16_t));
  return n;
}

}  // namespace

DUIImeFunctions DUIImePlatformFallbacks() {
  DUIImeFunctions f{};
  f.GetContext = [](platform::WindowHandle) -> DUIInputContext { return nullptr; };
  f.ReleaseContext = [](platform::WindowHandle, DUIInputContext) { return false; };
  f.AssociateContext = [](platform::WindowHandle, DUIInputContext) -> DUIInputContext { return nullptr; };
  f.GetOpenStatus = [](DUIInputContext) { return false; };
  f.GetConversionStatus = [](DUIInputContext, std::uint32_t*, std::uint32_t*) { return false; };
  f.GetImeFileName = [](DUIKeyboardLayout, char*, std::uint32_t) { return std::uint32_t{0}; };
  f.NotifyIme = [](DUIInputContext, std::uint32_t, std::uint32_t, std::uint32_t) { return false; };
  f.IsIme = [](DUIKeyboardLayout) { return false; };
  f.DisableTextFrameService = [](std::uint32_t) { return true; };
  f.GetCompositionString = [](DUIInputContext, std::uint32_t, void*, std::uint32_t) {
    return kDUIImeErrorGeneral;
  };
  f.GetCandidateList = [](DUIInputContext, std::uint32_t, void*, std::uint32_t) { return std::uint32_t{0}; };
  f.GetFileVersion = [](const char*, std::uint32_t*, std::uint32_t*) { return false; };
  f.GetReadingString = nullptr;
  f.ShowReadingWindow = nullptr;
  f.GetKeyboardLayout = [] { return DUIKeyboardLayout{0x04090409}; };
  f.GetLanguageAbbreviation = Abbreviate;
  f.GetAnsiCodePage = [](std::uint16_t) { return std::uint32_t{1252}; };
  f.MultiByteToWide = MultiByte;
  f.IsLeadByte = [](std::uint32_t, char) { return false; };
  f.PressKey = [](int key) {
    platform::SendKeyEvent(key, false);
    platform::SendKeyEvent(key, true);
  };
  f.IsKeyPhysicallyDown = platform::IsKeyPhysicallyDown;
  f.PostKeyMessage = [](platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                        std::intptr_t lParam) {
    platform::PostWindowMessage(window, message, wParam, lParam);
  };
  return f;
}

bool DUIImeLoadPlatformLibraries(DUIImeFunctions&) { return false; }
void DUIImeUnloadPlatformLibraries() {}
bool DUIImeLoadPlatformImeModule(DUIImeFunctions&, const char*) { return false; }
