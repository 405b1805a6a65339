#pragma once
// What the front-end windows need of the client and of each other: the
// login and game connections, the clocks, the account, the login
// procedure's world list and chosen world, the floating screen texts and
// sounds, the notice and message boxes, the windows by id, and the
// keyboard of the main window. The program fills it in over the client
// object; tests give their own. Every operation has a neutral answer, so a
// host fills in only what it has.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class cltDialogBase;
class cltURLInfo;

class cltFrontEndHost {
 public:
  using WorldRecord = std::array<std::uint8_t, 224>;

  virtual ~cltFrontEndHost() = default;

  // Messages to the login server (refused until its key message came) and
  // to the game server; false when nothing was queued.
  virtual bool SendLoginMsg(std::uint16_t number, const std::uint8_t* payload, std::size_t size) {
    (void)number, (void)payload, (void)size;
    return false;
  }
  virtual bool SendGameMsg(std::uint16_t number, const std::uint8_t* payload, std::size_t size) {
    (void)number, (void)payload, (void)size;
    return false;
  }
  virtual bool IsLoginConnectionEstablished() { return false; }

  // The client frame time (milliseconds).
  virtual std::uint32_t FrameTime() { return 0; }
  virtual std::int32_t AccountLevel() { return 0; }
  // The server option bits (0x20: the world list shows one status text).
  virtual std::uint32_t ServerOptions() { return 0; }
  // The client's front-end step (10: in the game; 11: closing).
  virtual std::int32_t GetFrontEndStep() { return 0; }
  virtual void SetFrontEndStep(std::int32_t step) { (void)step; }
  // The client leaves the game server (or resets to the login) with a mode.
  virtual void RequestLeaveServer(std::int32_t mode) { (void)mode; }
  virtual bool IsWebLaunch() { return false; }

  // The login procedure's world list (positions from 1), its return step,
  // its provider code and the chosen world.
  virtual std::size_t WorldCount() { return 0; }
  virtual bool GetWorld(std::size_t position, WorldRecord& out) {
    (void)position, (void)out;
    return false;
  }
  virtual std::int32_t ReturnStep() { return 0; }
  virtual std::uint8_t ProviderCode() { return 0; }
  virtual void SelectWorld(const WorldRecord& record) { (void)record; }
  // What entering a world shows and keeps beside the world list: the
  // version label, the full-screen loading picture, the queue record's time
  // and the coin-interest rows of the world's key.
  virtual void OnWorldEntered(const WorldRecord& record) { (void)record; }

  // Floating screen text of a style, sound effects, the notice dialog (6),
  // the message box (1).
  virtual void ShowFloatingText(const std::u16string& text, std::int32_t style) { (void)text, (void)style; }
  virtual void PlaySound(std::int32_t effect) { (void)effect; }
  virtual void ShowNotice(const std::u16string& title, const std::u16string& text) {
    (void)title, (void)text;
  }
  virtual void ShowMessageBox(const std::u16string& title, const std::u16string& text) {
    (void)title, (void)text;
  }
  // The logo picture drawn at 1.1 times its size, centred, at y 30.
  virtual void ShowLogo() {}

  // Windows by id: made when missing (null when there is none), or only found.
  virtual cltDialogBase* GetDialog(int dialogId) {
    (void)dialogId;
    return nullptr;
  }
  virtual cltDialogBase* FindDialog(int dialogId) {
    (void)dialogId;
    return nullptr;
  }
  virtual void CloseDialog(int dialogId) { (void)dialogId; }

  // The keyboard of the main window: a character message, and a key's down
  // and up.
  virtual void SendCharacter(char16_t c) { (void)c; }
  virtual void SendKey(std::int32_t virtualKey) { (void)virtualKey; }

  // The web address list of the client.
  virtual cltURLInfo* URLInfo() { return nullptr; }
};
