#pragma once
// The windows that the login road talks to: the login window (33), the
// world list (31), the server notice (36), the notice dialog (6), the
// message box (1), the entry-queue window (484), the second-password
// windows (142, 143), the security card (481) and the character selection
// (34), plus the on-screen notice lines, the sound effects and the web
// page. The front end implements it; the client holds it without owning it.
// While the client has none, every window counts as absent: updates do
// nothing and the operations that report success answer false.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// What the login window hands to the login procedure when OK is pressed.
struct cltLoginRecord {
  std::u16string account;   // at most 64 characters
  std::u16string password;  // at most 40 characters
  std::uint8_t providerCode = 0;
};

class cltLoginFrontEnd {
 public:
  virtual ~cltLoginFrontEnd() = default;

  // Login window (33): its status line; hiding it (its slot 13); clearing
  // its pending flag.
  virtual void SetLoginStatus(const std::u16string& text) = 0;
  virtual void HideLoginWindow() = 0;
  virtual void ClearLoginPending() = 0;

  // Server notice window (36), created when needed; an empty text closes it.
  virtual void ShowServerNotice(const std::u16string& text) = 0;
  // Notice dialog (6) with a title and a text.
  virtual void ShowNotifyMsg(const std::u16string& title, const std::u16string& text) = 0;
  // Message box (dialog 1) of a box kind.
  virtual void ShowMsgBox(const std::u16string& title, const std::u16string& text, std::int32_t kind) = 0;
  // One on-screen notice line of a colour kind.
  virtual void AddNoticeLine(const std::u16string& text, std::int32_t colourKind) = 0;
  // Queues a sound effect.
  virtual void PlaySound(std::int32_t effect) = 0;
  // The service's web page of a kind.
  virtual void OpenServiceWebPage(std::int32_t kind) = 0;

  // World list window (31). Its rows are the worlds it shows, each with a
  // name and a status (-1 until the server reported one).
  virtual bool HasWorldList() = 0;
  virtual std::size_t WorldRowCount() = 0;
  virtual std::u16string WorldRowName(std::size_t row) = 0;
  virtual std::int32_t WorldRowStatus(std::size_t row) = 0;
  virtual void SetWorldRowStatus(std::size_t row, std::int32_t status) = 0;
  virtual void MarkWorldListChanged() = 0;
  // The number of the world chosen in it.
  virtual std::int32_t ChosenWorldNumber() = 0;
  // Enters the chosen world at once (the entry queue let the client in).
  virtual void EnterChosenWorldNow() = 0;
  // Creates the window when absent; false when there is none or it is
  // already shown, otherwise opens it.
  virtual bool OpenWorldList() = 0;
  // Hides it when it exists and is shown.
  virtual void HideWorldList() = 0;

  // Entry-queue window (484): created when needed and given the position
  // with the time; closing it.
  virtual void ShowQueuePosition(std::int32_t position, std::uint32_t frameTime) = 0;
  virtual void CloseQueueWindow() = 0;

  // Second-password registration (143) and confirmation (142, with its
  // hint text): created and opened; closing both when they exist.
  virtual void OpenSecondPassRegist() = 0;
  virtual void OpenSecondPassConfirm(const std::u16string& hint) = 0;
  virtual void CloseSecondPassWindows() = 0;

  // Security card (481): hidden and closed; given the three requested
  // cells; back to the login window (the card hidden and closed).
  virtual void CloseSecurityCard() = 0;
  virtual void ShowSecurityCardCells(std::int32_t first, std::int32_t second, std::int32_t third) = 0;
  virtual void SecurityCardBackToLogin() = 0;

  // Character selection (34), created on demand: opened when it exists and
  // is not shown (true), otherwise false.
  virtual bool OpenCharacterSelect() = 0;

  // Login window (33) for the login procedure. Its state: 0 nothing, 1 OK
  // pressed, 2 cancel pressed, 3 register page opened; taking the value 1
  // turns it back to 0.
  virtual std::int32_t TakeLoginDialogState() { return 0; }
  virtual cltLoginRecord GetLoginRecord() { return {}; }
  // Shows the window with a message (none: only shown); `floating` also
  // shows the text as floating screen text after a web launch.
  virtual void ShowLoginMessage(const std::u16string* text, bool floating) {
    (void)floating;
    if (text != nullptr) SetLoginStatus(*text);
  }
  virtual bool IsLoginWindowShown() { return false; }
  // The loading screen, shown when hidden.
  virtual void ShowLoadingScreen() {}

  // World list window (31) for the login procedure: made when absent; its
  // world-chosen flag; whether the account may enter a world; the label
  // and loading picture of an entered world.
  using WorldRecordBytes = std::array<std::uint8_t, 224>;
  virtual void EnsureWorldList() {}
  virtual bool IsWorldChosen() { return false; }
  virtual bool IsWorldAllowed(const WorldRecordBytes& record) {
    (void)record;
    return true;
  }
  virtual void ShowWorldEntered(const WorldRecordBytes& record) { (void)record; }

  // Character selection (34) for the login procedure: whether it exists,
  // its entered flag (taking it clears it), its entry without the player,
  // and the notice dialog (6) hidden.
  virtual bool HasCharacterSelect() { return false; }
  virtual bool TakeCharacterEntered() { return false; }
  virtual void EnterGameFromCharacterSelect() {}
  virtual void HideNotifyDialog() {}

  // The windows' part of the return to the login screen: the dialog
  // manager reset, the world's windows reset or closed, and the login
  // windows (33, 31, 34, 35, 37) created when absent.
  virtual void ResetForLoginScreen() = 0;
};
