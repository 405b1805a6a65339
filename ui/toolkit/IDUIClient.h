#pragma once
// What the toolkit uses of the game client (cltClient) and of the game's
// windows above it: dialogs by id, the mouse position and cursor hook, the
// window mode, the embedded browser, the IME, the shortcut buttons, the
// current language, the sound effects, the text-colour palette, the font
// table and the item table. The client implements it and installs it in
// DUIServices.
#include <cstdint>
#include <string>

class CDUIDialog;

class IDUIClient {
 public:
  virtual ~IDUIClient() = default;

  // The dialog for an id, created first when it is creatable on demand.
  virtual CDUIDialog* GetDialog(int dialogId) = 0;
  virtual void CreateDialog(int dialogId, int subIndex) = 0;

  virtual void SetMousePosition(int x, int y) = 0;
  virtual int CursorHook(int* x, int* y) = 0;
  virtual bool IsFullScreen() const = 0;
  virtual void RepositionWebBrowser() = 0;

  // The IME edit box's message handler; true when it consumed the message.
  virtual bool ImeMsgProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) = 0;

  // The shortcut-menu button map hears of every closing dialog.
  virtual void OnDialogClosed(int dialogId) = 0;

  // The current language code (such as u"KOR" or u"ENG"); null when unknown.
  virtual const char16_t* GetLanguageCode() const = 0;
  // The client's game state: dialogs are drawn from state 3 (in the game)
  // on. A client that does not track states is always in the game.
  virtual int GetGameState() const { return 3; }
  // The frame time of the current frame in milliseconds.
  virtual std::uint32_t GetFrameTime() const { return 0; }
  // The game window's client size in pixels (the dialogs' screen).
  virtual int GetScreenWidth() const { return 1024; }
  virtual int GetScreenHeight() const { return 768; }

  // Plays an effect sound by number.
  virtual void PlaySound(int effect, int a, int b) { (void)effect, (void)a, (void)b; }
  // The ARGB colour of a text-colour code; the client's palette gives codes
  // 1 to 32, any other code is its own colour value.
  virtual std::uint32_t GetTextColor(int code) const { return static_cast<std::uint32_t>(code); }
  // Face and pixel height of an entry of the client's font table; false
  // when there is no such entry.
  virtual bool GetFontEntry(int entry, std::u16string* face, int* height) const {
    (void)entry, (void)face, (void)height;
    return false;
  }
  // False when the item of that unique does not stack.
  virtual bool IsCountableItem(int itemUnique) const {
    (void)itemUnique;
    return true;
  }
  // The item under the mouse in an item grid and the frame time it was seen.
  virtual void SetLastHoveredItem(int itemUnique, std::uint32_t frameTime) {
    (void)itemUnique, (void)frameTime;
  }
};
