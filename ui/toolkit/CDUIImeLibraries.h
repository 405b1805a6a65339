#pragma once
// The input-method entry points, once per process: the input-method
// manager ("imm32.dll"), the version library ("version.dll") and the
// reading functions of the active input method's own module, loaded at run
// time from the system folder, each entry starting as a fallback that
// reports failure; and the window system's keyboard-layout, locale and key
// calls the input-method layer makes. Off Windows the fallbacks stay and the
// headless keyboard has an English (United States) layout.
#include <cstdint>

#include "platform/Window.h"

using DUIInputContext = void*;
using DUIKeyboardLayout = std::uintptr_t;

// The general error of ImmGetCompositionStringW.
inline constexpr std::int32_t kDUIImeErrorGeneral = -2;

struct DUIImeFunctions {
  // Input-method manager.
  DUIInputContext (*GetContext)(platform::WindowHandle window);
  bool (*ReleaseContext)(platform::WindowHandle window, DUIInputContext context);
  DUIInputContext (*AssociateContext)(platform::WindowHandle window, DUIInputContext context);
  bool (*GetOpenStatus)(DUIInputContext context);
  bool (*GetConversionStatus)(DUIInputContext context, std::uint32_t* conversion, std::uint32_t* sentence);
  // The layout's input-method file name (8-bit); its length, 0 when none.
  std::uint32_t (*GetImeFileName)(DUIKeyboardLayout layout, char* name, std::uint32_t capacity);
  bool (*NotifyIme)(DUIInputContext context, std::uint32_t action, std::uint32_t index, std::uint32_t value);
  bool (*IsIme)(DUIKeyboardLayout layout);
  bool (*DisableTextFrameService)(std::uint32_t threadId);
  // Bytes copied (or needed when the buffer is null); negative on error.
  std::int32_t (*GetCompositionString)(DUIInputContext context, std::uint32_t index, void* buffer,
                                       std::uint32_t bytes);
  // A CANDIDATELIST block; bytes copied or needed, 0 on failure.
  std::uint32_t (*GetCandidateList)(DUIInputContext context, std::uint32_t index, void* buffer,
                                    std::uint32_t bytes);
  // Version library: the file version of a module (most and least
  // significant halves); false when it cannot be read.
  bool (*GetFileVersion)(const char* fileName, std::uint32_t* mostSignificant,
                         std::uint32_t* leastSignificant);
  // The input method's own module; null while missing.
  std::uint32_t (*GetReadingString)(DUIInputContext context, std::uint32_t capacity, char16_t* text,
                                    std::int32_t* errorIndex, bool* vertical, std::uint32_t* maxLength);
  bool (*ShowReadingWindow)(DUIInputContext context, bool show);

  // Window system.
  DUIKeyboardLayout (*GetKeyboardLayout)();
  // The abbreviated language name of a language id (3 letters, terminated).
  bool (*GetLanguageAbbreviation)(std::uint16_t languageId, char16_t name[5]);
  std::uint32_t (*GetAnsiCodePage)(std::uint16_t languageId);
  // Multibyte text of a code page into UTF-16; characters written.
  int (*MultiByteToWide)(std::uint32_t codePage, const char* text, int bytes, char16_t* out, int capacity);
  bool (*IsLeadByte)(std::uint32_t codePage, char byte);
  // A key pressed and released (keybd_event).
  void (*PressKey)(int virtualKey);
  bool (*IsKeyPhysicallyDown)(int virtualKey);
  void (*PostKeyMessage)(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                         std::intptr_t lParam);
};

class CDUIImeLibraries {
 public:
  // The entries in use.
  static DUIImeFunctions& Get();
  // The fallbacks of the loaded libraries with the window system's calls.
  static DUIImeFunctions Fallbacks();
  // Loads the libraries once and grows the composition text to 512 characters.
  static void Load();
  // Puts every fallback back and frees the modules.
  static void Unload();
  static bool IsLoaded();
  // Loads the layout's input-method module from the system folder and takes
  // its reading functions (after freeing the previous module); false without one.
  static bool LoadImeModule(const char* fileName);
};

// The platform side: loading by full path and the window-system calls.
DUIImeFunctions DUIImePlatformFallbacks();
bool DUIImeLoadPlatformLibraries(DUIImeFunctions& functions);
void DUIImeUnloadPlatformLibraries();
bool DUIImeLoadPlatformImeModule(DUIImeFunctions& functions, const char* fileName);
