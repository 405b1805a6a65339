#pragma once
// The one client object of the program. WinMain creates it once the main
// window and the engine exist, runs its initialisation and then drives it
// from the main loop: the network step and the frame stamps every pass,
// the game state through an interlocked exchange (the network worker reads
// it). It is destroyed through its virtual destructor at shutdown.
#include <cstdint>

#include "client/cltCommonLogic.h"

class cltClient : public cltCommonLogic {
 public:
  // Game states the frame reads.
  static constexpr std::int32_t kGameStateInWorld = 10;
  // Closing: the client stores its options and destroys the main window.
  static constexpr std::int32_t kGameStateClosing = 11;

  cltClient(const char16_t* className, platform::WindowHandle window, void* instance,
            std::int32_t runMode, std::int32_t serviceCode);
  ~cltClient() override;

  // Places and shows the main window and creates what the client holds.
  // False when the start failed (WinMain then ends the program); the quit
  // stamp is set then.
  virtual bool Init();

  // Appends the client's updaters to the main list and to the after-render
  // list of the process distributor; called once, right after construction.
  virtual void RegisterUpdaters();
  virtual void RegisterAfterRenderUpdater();

  // Once per pass of the main loop: connection events, login-server and
  // game-server messages, connection steps.
  virtual void NetworkOperation();

  // Adds a chat line under a speaker's name when the chat window exists.
  virtual void AddChatText(const char16_t* speaker, std::int32_t value, const char16_t* text,
                           std::int32_t chatKind);

  // The timeGetTime value of the current pass and the milliseconds since the
  // previous one.
  std::uint32_t GetFrameTime() const { return m_dwFrameTime; }
  std::uint32_t GetFrameDelta() const { return m_dwFrameDelta; }
  void SetFrameStamps(std::uint32_t frameTime, std::uint32_t frameDelta) {
    m_dwFrameTime = frameTime;
    m_dwFrameDelta = frameDelta;
  }

  std::int32_t GetGameState() const;
  // Interlocked; returns the previous state.
  std::int32_t SetGameState(std::int32_t state);

  std::int32_t GetServiceCode() const { return m_iServiceCode; }
  std::int32_t GetClientWidth() const { return m_iClientWidth; }
  std::int32_t GetClientHeight() const { return m_iClientHeight; }

 protected:
  std::int32_t m_iServiceCode;
  std::uint32_t m_dwFrameTime = 0;
  std::uint32_t m_dwFrameDelta = 0;
  volatile std::int32_t m_iGameState = 0;
  std::int32_t m_iClientWidth = 0;
  std::int32_t m_iClientHeight = 0;
};
