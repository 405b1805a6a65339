#include "engine/core/NiMainLoaders.h"

#include "engine/core/NiAlphaAccumulator.h"
#include "engine/core/NiBSPNode.h"
#include "engine/core/NiBinaryExtraData.h"
#include "engine/core/NiCamera.h"
#include "engine/core/NiExtraData.h"
#include "engine/core/NiLODNode.h"
#include "engine/core/NiNode.h"
#include "engine/core/NiObjectStream.h"
#include "engine/core/NiParticlesData.h"
#include "engine/core/NiRangeLODData.h"
#include "engine/core/NiScreenLODData.h"
#include "engine/core/NiSortAdjustNode.h"
#include "engine/core/NiStringExtraData.h"
#include "engine/core/NiStringsExtraData.h"
#include "engine/core/NiSwitchNode.h"
#include "engine/core/scene/NiAmbientLight.h"
#include "engine/core/scene/NiBillboardNode.h"
#include "engine/core/scene/NiDefaultAVObjectPalette.h"
#include "engine/core/scene/NiDirectionalLight.h"
#include "engine/core/scene/NiPointLight.h"
#include "engine/core/scene/NiSkinData.h"
#include "engine/core/scene/NiSkinInstance.h"
#include "engine/core/scene/NiSkinPartition.h"
#include "engine/core/scene/NiSpotLight.h"

namespace {

struct Loader {
  const char* name;
  NiObjectStream::CreateFunction create;
};

const Loader kLoaders[] = {
    {"NiAlphaAccumulator", &NiAlphaAccumulator::CreateObject},
    {"NiBSPNode", &NiBSPNode::CreateObject},
    {"NiBinaryExtraData", &NiBinaryExtraData::CreateObject},
    {"NiCamera", &NiCamera::CreateObject},
    {"NiCollisionSwitch", &NiNode::CreateObject},
    {"NiExtraData", &NiExtraData::CreateObject},
    {"NiLODNode", &NiLODNode::CreateObject},
    {"NiNode", &NiNode::CreateObject},
    {"NiParticlesData", &NiParticlesData::CreateObject},
    {"NiRangeLODData", &NiRangeLODData::CreateObject},
    {"NiScreenLODData", &NiScreenLODData::CreateObject},
    {"NiSortAdjustNode", &NiSortAdjustNode::CreateObject},
    {"NiStringExtraData", &NiStringExtraData::CreateObject},
    {"NiStringsExtraData", &NiStringsExtraData::CreateObject},
    {"NiSwitchNode", &NiSwitchNode::CreateObject},
    {"NiAmbientLight", &NiAmbientLight::CreateObject},
    {"NiBillboardNode", &NiBillboardNode::CreateObject},
    {"NiDefaultAVObjectPalette", &NiDefaultAVObjectPalette::CreateObject},
    {"NiDirectionalLight", &NiDirectionalLight::CreateObject},
    {"NiPointLight", &NiPointLight::CreateObject},
    {"NiSkinData", &NiSkinData::CreateObject},
    {"NiSkinInstance", &NiSkinInstance::CreateObject},
    {"NiSkinPartition", &NiSkinPartition::CreateObject},
    {"NiSpotLight", &NiSpotLight::CreateObject},
};

}  // namespace

void NiMainLoaders::Register() {
  for (const Loader& loader : kLoaders) NiObjectStream::RegisterLoader(loader.name, loader.create);
}

void NiMainLoaders::Unregister() {
  for (const Loader& loader : kLoaders) NiObjectStream::UnregisterLoader(loader.name);
}
