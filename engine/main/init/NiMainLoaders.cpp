#include "engine/main/init/NiMainLoaders.h"

#include "engine/main/geometry/NiLines.h"
#include "engine/main/geometry/NiLinesData.h"
#include "engine/main/geometry/NiParticles.h"
#include "engine/main/geometry/NiParticlesData.h"
#include "engine/main/geometry/NiScreenElements.h"
#include "engine/main/geometry/NiScreenElementsData.h"
#include "engine/main/geometry/NiScreenGeometry.h"
#include "engine/main/geometry/NiScreenGeometryData.h"
#include "engine/main/geometry/NiScreenPolygon.h"
#include "engine/main/geometry/NiScreenSpaceCamera.h"
#include "engine/main/geometry/NiScreenTexture.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/object/NiBinaryExtraData.h"
#include "engine/main/object/NiExtraData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/object/NiStringExtraData.h"
#include "engine/main/object/NiStringsExtraData.h"
#include "engine/main/render/NiTextureEffect.h"
#include "engine/main/scene/NiAlphaAccumulator.h"
#include "engine/main/scene/NiAmbientLight.h"
#include "engine/main/scene/NiBSPNode.h"
#include "engine/main/scene/NiBillboardNode.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiDefaultAVObjectPalette.h"
#include "engine/main/scene/NiDirectionalLight.h"
#include "engine/main/scene/NiLODNode.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiPointLight.h"
#include "engine/main/scene/NiRangeLODData.h"
#include "engine/main/scene/NiScreenLODData.h"
#include "engine/main/scene/NiSkinData.h"
#include "engine/main/scene/NiSkinInstance.h"
#include "engine/main/scene/NiSkinPartition.h"
#include "engine/main/scene/NiSortAdjustNode.h"
#include "engine/main/scene/NiSpotLight.h"
#include "engine/main/scene/NiSwitchNode.h"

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
    {"NiLines", &NiLines::CreateObject},
    {"NiLinesData", &NiLinesData::CreateObject},
    {"NiParticles", &NiParticles::CreateObject},
    {"NiScreenElements", &NiScreenElements::CreateObject},
    {"NiScreenElementsData", &NiScreenElementsData::CreateObject},
    {"NiScreenGeometry", &NiScreenGeometry::CreateObject},
    {"NiScreenGeometryData", &NiScreenGeometryData::CreateObject},
    {"NiScreenPolygon", &NiScreenPolygon::CreateObject},
    {"NiScreenSpaceCamera", &NiScreenSpaceCamera::CreateObject},
    {"NiScreenTexture", &NiScreenTexture::CreateObject},
    {"NiTriShape", &NiTriShape::CreateObject},
    {"NiTriShapeData", &NiTriShapeData::CreateObject},
    {"NiTriShapeDynamicData", &NiTriShapeDynamicData::CreateObject},
    {"NiTriStrips", &NiTriStrips::CreateObject},
    {"NiTriStripsData", &NiTriStripsData::CreateObject},
    {"NiAutoNormalParticles", &NiParticles::CreateObject},
    {"NiAutoNormalParticlesData", &NiParticlesData::CreateObject},
    {"NiTextureEffect", &NiTextureEffect::CreateObject},
};

}  // namespace

void NiMainLoaders::Register() {
  for (const Loader& loader : kLoaders) NiObjectStream::RegisterLoader(loader.name, loader.create);
}

void NiMainLoaders::Unregister() {
  for (const Loader& loader : kLoaders) NiObjectStream::UnregisterLoader(loader.name);
}
