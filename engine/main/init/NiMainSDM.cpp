#include "engine/main/init/NiMainSDM.h"

#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/geometry/ScreenElementPool.h"
#include "engine/main/init/NiMainLoaders.h"
#include "engine/main/init/NiMainTextureClasses.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/render/NiTextureEffect.h"
#include "engine/system/NiFixedStringTable.h"
#include "engine/system/NiPointerMapNodePool.h"

NiImplementSDM(NiMain, "")

    void NiMainSDM::SetUp() {
  NiFixedStringTable::Create();
  NiObjectStream::StartUp();
  NiMainLoaders::Register();
  NiMainTextureClasses::StartUp();
  NiCommonSemantics::StartUp();
  NiTextureEffect::StartUp();
  ScreenElementPool::StartUp();
}

void NiMainSDM::TearDown() {
  ScreenElementPool::ShutDown();
  NiTextureEffect::ShutDown();
  NiCommonSemantics::ShutDown();
  NiMainTextureClasses::ShutDown();
  NiMainLoaders::Unregister();
  NiObjectStream::ShutDown();
  NiPointerMapNodePool::Empty();
  NiFixedStringTable::Destroy();
}
