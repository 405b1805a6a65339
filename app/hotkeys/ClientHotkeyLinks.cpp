#include "app/hotkeys/ClientHotkeyLinks.h"

#include "client/ProcessGlobals.h"
#include "client/cltClient.h"

bool ClientHotkeyLinks::HasClient() { return pclClient != nullptr; }

std::int32_t ClientHotkeyLinks::GameState() { return pclClient != nullptr ? pclClient->GetGameState() : -1; }

void ClientHotkeyLinks::Screenshot() {
  if (pclClient != nullptr) pclClient->RequestScreenshot();
}
