#include "app/ClientWindowLinks.h"

#include "client/ProcessGlobals.h"
#include "client/cltClient.h"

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
