#include "engine/core/NiMainSDM.h"

#include "engine/core/NiCommonSemantics.h"
#include "engine/core/NiFixedStringTable.h"
#include "engine/core/NiMainLoaders.h"
#include "engine/core/NiMainTextureClasses.h"
#include "engine/core/NiObjectStream.h"
#include "engine/core/NiPointerMapNodePool.h"
#include "engine/core/geometry/ScreenElementPool.h"
#include "engine/core/render/NiTextureEffect.h"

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
