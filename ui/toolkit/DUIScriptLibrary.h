#pragma once
// The text-analysis entry points of the edit boxes (Uniscribe on Windows),
// kept once per process. Every entry starts as a fallback that reports
// failure (E_NOTIMPL, or no array); loading the system's library replaces
// each one it finds. Texts are UTF-16, analyses opaque handles.
#include <cstdint>

#include "ui/toolkit/DUIResult.h"

inline constexpr DUIResult kDUI_E_NOTIMPL = static_cast<DUIResult>(0x80004001u);

// The script control and state words handed from digit substitution to the
// analysis (SCRIPT_CONTROL, SCRIPT_STATE).
struct DUIScriptControl {
  std::uint32_t control = 0;
  std::uint16_t state = 0;
};

// Logical attribute bits of one analysed character (SCRIPT_LOGATTR).
enum : std::uint8_t {
  kDUILogAttrWhiteSpace = 0x02,
  kDUILogAttrWordStop = 0x08,
};

struct DUIScriptFunctions {
  DUIResult (*ApplyDigitSubstitution)(DUIScriptControl* control);
  // device context of the font, text, characters, glyph buffer size, control, out analysis
  DUIResult (*StringAnalyse)(void* deviceContext, const char16_t* text, int length, int glyphs,
                             const DUIScriptControl* control, void** analysis);
  DUIResult (*StringCPtoX)(void* analysis, int position, bool trailing, int* x);
  DUIResult (*StringFree)(void** analysis);
  // One attribute byte per analysed character; null when there is none.
  const std::uint8_t* (*StringLogAttr)(void* analysis);
  const int* (*StringOutChars)(void* analysis);
};

// The fallbacks: every entry reports failure.
DUIScriptFunctions DUIScriptFallbacks();
// The entry points in use.
DUIScriptFunctions& DUIScript();

// Loads "usp10.dll" from the system folder once and takes each entry point
// it has; without it (and everywhere off Windows) the fallbacks stay.
void DUILoadScriptLibrary();
// Puts the fallbacks back and frees the library.
void DUIUnloadScriptLibrary();
bool DUIScriptLibraryLoaded();

// The device context of a drawing device's font, for the analysis; null
// when the font has none. Set by the drawing device that has one.
extern void* (*g_DUIFontDeviceContext)(void* deviceFont);
