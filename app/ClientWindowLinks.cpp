#include "app/ClientWindowLinks.h"

#include "client/ProcessGlobals.h"
#include "client/cltClient.h"
#include "ui/manager/cltDUIManager.h"
#include "ui/services/cltCursor.h"

namespace {

cltDUIManager* Dialogs() { return pclClient != nullptr ? pclClient->GetDuiManager() : nullptr; }
cltCursor* Cursor() { return pclClient != nullptr ? pclClient->pclCursor : nullptr; }

}  // namespace

bool ClientWindowLinks::HasClient() { return pclClient != nullptr; }

void ClientWindowLinks::ClientSize(std::uintptr_t wParam, std::intptr_t lParam) {
  if (pclClient != nullptr) {
    pclClient->OnSizeChange(static_cast<std::int32_t>(wParam), static_cast<std::uint32_t>(lParam));
  }
}

std::int32_t ClientWindowLinks::GameState() { return pclClient != nullptr ? pclClient->GetGameState() : -1; }

std::uint32_t ClientWindowLinks::FrameCounter() {
  return pclClient != nullptr ? pclClient->GetFrameCounter() : 0;
}

std::uint32_t ClientWindowLinks::FrameTime() { return pclClient != nullptr ? pclClient->GetFrameTime() : 0; }

ClientMouseEvents* ClientWindowLinks::MouseEvents() { return pclClient != nullptr ? &mouse_ : nullptr; }

void ClientWindowLinks::OpenExitMenu() {
  if (pclClient != nullptr && pclClient->GetWindow() != nullptr) {
    platform::DestroyAppWindow(pclClient->GetWindow());
  }
}

bool ClientWindowLinks::HasDialogs() { return Dialogs() != nullptr; }

bool ClientWindowLinks::DialogMessage(platform::WindowHandle window, std::uint32_t message,
                                      std::uintptr_t wParam, std::intptr_t lParam) {
  cltDUIManager* dialogs = Dialogs();
  return dialogs != nullptr && dialogs->MsgProc(window, message, wParam, lParam);
}

bool ClientWindowLinks::DialogUnderCursor() {
  cltDUIManager* dialogs = Dialogs();
  return dialogs != nullptr && dialogs->GetDialogUnderCursor(nullptr, nullptr);
}

void ClientWindowLinks::DialogAction(long clock) {
  if (cltDUIManager* dialogs = Dialogs()) dialogs->Action(static_cast<std::uint32_t>(clock));
}

std::int32_t* ClientWindowLinks::MouseMode() {
  cltCursor* cursor = Cursor();
  return cursor != nullptr ? cursor->GetRequestedSlot() : nullptr;
}

void ClientWindowLinks::ShowModeCursor() {
  if (cltCursor* cursor = Cursor()) cursor->ApplyCursor();
}
