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
#include "engine/core/geometry/NiLines.h"
#include "engine/core/geometry/NiLinesData.h"
#include "engine/core/geometry/NiParticles.h"
#include "engine/core/geometry/NiScreenElements.h"
#include "engine/core/geometry/NiScreenElementsData.h"
#include "engine/core/geometry/NiScreenGeometry.h"
#include "engine/core/geometry/NiScreenGeometryData.h"
#include "engine/core/geometry/NiScreenPolygon.h"
#include "engine/core/geometry/NiScreenSpaceCamera.h"
#include "engine/core/geometry/NiScreenTexture.h"
#include "engine/core/geometry/NiTriShape.h"
#include "engine/core/geometry/NiTriShapeData.h"
#include "engine/core/geometry/NiTriShapeDynamicData.h"
#include "engine/core/geometry/NiTriStrips.h"
#include "engine/core/geometry/NiTriStripsData.h"
#include "engine/core/scene/NiAmbientLight.h"
#include "engine/core/scene/NiBillboardNode.h"
#include "engine/core/scene/NiDefaultAVObjectPalette.h"
#include "engine/core/scene/NiDirectionalLight.h"
#include "engine/core/scene/NiPointLight.h"
#include "engine/core/scene/NiSkinData.h"
#include "engine/core/scene/NiSkinInstance.h"
#include "engine/core/scene/NiSkinPartition.h"
#include "engine/core/scene/NiSpotLight.h"
#include "engine/core/render/NiTextureEffect.h"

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
