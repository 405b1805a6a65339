#pragma once
// The shared renderer's message routing: offers each window message to the
// registered dialogs from the top one down, keeps mouse messages over a
// dialog away from the game, moves the focus between dialogs on a click,
// holds the mouse capture over a draggable active dialog and releases it
// when the mouse is used outside all dialogs. An unhandled message goes on
// to the game. The renderer's MsgProc is this object's MsgProc.
#include <cstdint>

#include "platform/Window.h"

class CDUIDialog;
class IDUIResourceManager;

class CDUIMessageRouter {
 public:
  explicit CDUIMessageRouter(IDUIResourceManager& renderer) : m_Renderer(renderer) {}

  bool MsgProc(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
               std::intptr_t lParam);
  bool OnLButtonDown(CDUIDialog* dialog, std::uintptr_t wParam, std::intptr_t lParam);
  bool OnLButtonUp(CDUIDialog* dialog, std::uintptr_t wParam, std::intptr_t lParam);
  bool OnMouseMove(CDUIDialog* dialog, std::uintptr_t wParam, std::intptr_t lParam);

 private:
  IDUIResourceManager& m_Renderer;
};
