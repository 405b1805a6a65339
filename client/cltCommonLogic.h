#pragma once
// The base of the client object: the game-wide logic shared by the client,
// its start-up arguments, the frame counter and the tool windows.
#include <cstdint>
#include <string>

#include "platform/Window.h"

class cltCommonLogic {
 public:
  static constexpr std::size_t kClassNameLength = 259;

  // The window class name (cut to 259 characters), the main window, the
  // program's instance handle, the run mode and the second mode value (the
  // client passes 2 and 2).
  cltCommonLogic(const char16_t* className, platform::WindowHandle window, void* instance,
                 std::int32_t runMode, std::int32_t secondMode);
  virtual ~cltCommonLogic();
  cltCommonLogic(const cltCommonLogic&) = delete;
  cltCommonLogic& operator=(const cltCommonLogic&) = delete;

  // Runs once right after the client's initialisation has succeeded.
  virtual void AfterInit();

  // True when one of the modeless tool windows took the message; the main
  // loop then neither translates nor dispatches it. No tool window exists
  // yet, so every message goes on to the window.
  virtual bool PreTranslateToolMessage(const platform::WindowMessage& message);

  const std::u16string& GetClassName() const { return m_className; }
  platform::WindowHandle GetWindow() const { return m_hWnd; }
  void* GetInstance() const { return m_hInstance; }
  std::int32_t GetRunMode() const { return m_iRunMode; }
  std::int32_t GetSecondMode() const { return m_iSecondMode; }

  // Counts the client's game frames; the main loop translates accelerators
  // only once it is nonzero.
  std::uint32_t GetFrameCounter() const { return m_uiFrameCounter; }
  void AdvanceFrameCounter() { ++m_uiFrameCounter; }

 protected:
  std::u16string m_className;
  platform::WindowHandle m_hWnd;
  void* m_hInstance;
  std::int32_t m_iRunMode;
  std::int32_t m_iSecondMode;
  std::uint32_t m_uiFrameCounter = 0;
};
