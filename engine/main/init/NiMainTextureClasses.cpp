#include "engine/main/init/NiMainTextureClasses.h"

#include "engine/main/geometry/NiAdditionalGeometryData.h"
#include "engine/main/object/NiBooleanExtraData.h"
#include "engine/main/object/NiColorExtraData.h"
#include "engine/main/object/NiFloatExtraData.h"
#include "engine/main/object/NiFloatsExtraData.h"
#include "engine/main/object/NiIntegerExtraData.h"
#include "engine/main/object/NiIntegersExtraData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/object/NiSwitchStringExtraData.h"
#include "engine/main/object/NiVectorExtraData.h"
#include "engine/main/object/NiVertWeightsExtraData.h"
#include "engine/main/property/NiAlphaProperty.h"
#include "engine/main/property/NiDitherProperty.h"
#include "engine/main/property/NiFogProperty.h"
#include "engine/main/property/NiMaterialProperty.h"
#include "engine/main/property/NiRendererSpecificProperty.h"
#include "engine/main/property/NiShadeProperty.h"
#include "engine/main/property/NiSpecularProperty.h"
#include "engine/main/property/NiStencilProperty.h"
#include "engine/main/property/NiTexturingProperty.h"
#include "engine/main/property/NiVertexColorProperty.h"
#include "engine/main/property/NiWireframeProperty.h"
#include "engine/main/property/NiZBufferProperty.h"
#include "engine/main/render/NiRenderStateTables.h"
#include "engine/main/texture/NiImageConverter.h"
#include "engine/main/texture/NiPalette.h"
#include "engine/main/texture/NiPersistentSrcTextureRendererData.h"
#include "engine/main/texture/NiPixelData.h"
#include "engine/main/texture/NiSourceCubeMap.h"
#include "engine/main/texture/NiSourceTexture.h"

std::int32_t NiMainTextureClasses::ms_iStarts = 0;

namespace {

struct Loader {
  const char* name;
  NiObjectStream::CreateFunction create;
};

const Loader kLoaders[] = {
    {"NiAdditionalGeometryData", &NiAdditionalGeometryData::CreateObject},
    {"NiAlphaProperty", &NiAlphaProperty::CreateObject},
    {"NiBooleanExtraData", &NiBooleanExtraData::CreateObject},
    {"NiColorExtraData", &NiColorExtraData::CreateObject},
    {"NiDitherProperty", &NiDitherProperty::CreateObject},
    {"NiFloatExtraData", &NiFloatExtraData::CreateObject},
    {"NiFloatsExtraData", &NiFloatsExtraData::CreateObject},
    {"NiFogProperty", &NiFogProperty::CreateObject},
    {"NiIntegerExtraData", &NiIntegerExtraData::CreateObject},
    {"NiIntegersExtraData", &NiIntegersExtraData::CreateObject},
    {"NiMaterialProperty", &NiMaterialProperty::CreateObject},
    {"NiPalette", &NiPalette::CreateObject},
    {"NiPersistentSrcTextureRendererData", &NiPersistentSrcTextureRendererData::CreateObject},
    {"NiPixelData", &NiPixelData::CreateObject},
    {"NiRendererSpecificProperty", &NiRendererSpecificProperty::CreateObject},
    {"NiShadeProperty", &NiShadeProperty::CreateObject},
    {"NiSourceCubeMap", &NiSourceCubeMap::CreateObject},
    {"NiSourceTexture", &NiSourceTexture::CreateObject},
    {"NiSpecularProperty", &NiSpecularProperty::CreateObject},
    {"NiStencilProperty", &NiStencilProperty::CreateObject},
    {"NiSwitchStringExtraData", &NiSwitchStringExtraData::CreateObject},
    {"NiTexturingProperty", &NiTexturingProperty::CreateObject},
    {"NiVectorExtraData", &NiVectorExtraData::CreateObject},
    {"NiVertexColorProperty", &NiVertexColorProperty::CreateObject},
    {"NiVertWeightsExtraData", &NiVertWeightsExtraData::CreateObject},
    {"NiWireframeProperty", &NiWireframeProperty::CreateObject},
    {"NiZBufferProperty", &NiZBufferProperty::CreateObject},
};

}  // namespace

void NiMainTextureClasses::StartUp() {
  if (ms_iStarts++ != 0) return;
  for (const Loader& loader : kLoaders) NiObjectStream::RegisterLoader(loader.name, loader.create);
  // The default properties, in the order of their type codes.
  NiAlphaProperty::StartUp();
  NiDitherProperty::StartUp();
  NiFogProperty::StartUp();
  NiMaterialProperty::StartUp();
  NiRendererSpecificProperty::StartUp();
  NiShadeProperty::StartUp();
  NiSpecularProperty::StartUp();
  NiStencilProperty::StartUp();
  NiTexturingProperty::StartUp();
  NiVertexColorProperty::StartUp();
  NiWireframeProperty::StartUp();
  NiZBufferProperty::StartUp();
  NiImageConverter::StartUp();
  NiSourceTexture::StartUp();
  NiRenderStateTables::Initialize();
}

void NiMainTextureClasses::ShutDown() {
  if (ms_iStarts == 0 || --ms_iStarts != 0) return;
  NiSourceTexture::ShutDown();
  NiImageConverter::ShutDown();
  NiZBufferProperty::ShutDown();
  NiWireframeProperty::ShutDown();
  NiVertexColorProperty::ShutDown();
  NiTexturingProperty::ShutDown();
  NiStencilProperty::ShutDown();
  NiSpecularProperty::ShutDown();
  NiShadeProperty::ShutDown();
  NiRendererSpecificProperty::ShutDown();
  NiMaterialProperty::ShutDown();
  NiFogProperty::ShutDown();
  NiDitherProperty::ShutDown();
  NiAlphaProperty::ShutDown();
  for (const Loader& loader : kLoaders) NiObjectStream::UnregisterLoader(loader.name);
}
