// The structure data of the village of the hero's map (1224).
#include "client/cltClient.h"
#include "client/common/cltVillageManager.h"
#include "client/net/cltMsgReader.h"
#include "game/map/cltMapManager.h"
#include "game/villages/cltVillage.h"

void cltClient::DoMsg_GAMEMSG_RESPONSE_VILLAGE_STRUCTDATA(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t mapIndex = 0;
  if (!reader.ReadI32(0, mapIndex) || !reader.Has(8, cltVillage::kStructureDataSize)) return;
  if (pclMapManager == nullptr || pclVillageManager == nullptr) return;
  const std::int32_t heroMap = GetHeroMap();
  if (mapIndex != heroMap) return;
  const int village = pclMapManager->GetMapVillage(heroMap);
  if (!pclVillageManager->IsActiveVillage(village)) return;
  pclVillageManager->GetVillage(village)->SetStructureData(reader.Payload() + 8);
}
