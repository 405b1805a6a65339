#include "engine/core/NiMainSDM.h"

#include "engine/core/NiCommonSemantics.h"
#include "engine/core/NiFixedStringTable.h"
#include "engine/core/NiMainLoaders.h"
#include "engine/core/NiMainTextureClasses.h"
#include "engine/core/NiObjectStream.h"
#include "engine/core/NiPointerMapNodePool.h"

NiImplementSDM(NiMain, "")

void NiMainSDM::SetUp() {
  NiFixedStringTable::Create();
  NiObjectStream::StartUp();
  NiMainLoaders::Register();
  NiMainTextureClasses::StartUp();
  NiCommonSemantics::StartUp();
}

void NiMainSDM::TearDown() {
  NiCommonSemantics::ShutDown();
  NiMainTextureClasses::ShutDown();
  NiMainLoaders::Unregister();
  NiObjectStream::ShutDown();
  NiPointerMapNodePool::Empty();
  NiFixedStringTable::Destroy();
}
