#include "app/ClientFrameSteps.h"

#include "client/ProcessGlobals.h"
#include "client/cltClient.h"
#include "n3d/world/NCameraController.h"
#include "n3d/world/NWorldManager.h"

void ClientFrameSteps::SetUpWorlds(cltClient& client) {
  static const std::int32_t kOrder[] = {NWorldManager::kBattleMap, NWorldManager::kMainMap,
                                        NWorldManager::kBattleField};
  const NiRect<std::int32_t> screen(0, client.GetClientWidth(), 0, client.GetClientHeight());
  for (std::int32_t index : kOrder) {
    if (!NWorldManager::SelectWorld(index)) continue;
    if (NCameraController* camera = NWorldManager::GetCurrent()->GetCameraController()) {
      camera->SetScreenRect(screen);
    }
  }
}

bool ClientFrameSteps::HasCurrentWorld() { return NWorldManager::GetCurrent() != nullptr; }

void ClientFrameSteps::DrawFrame() { drawer_.DrawFrame(pclClient != nullptr); }
