#include "engine/core/NiMainTextureClasses.h"

#include "engine/core/NiAdditionalGeometryData.h"
#include "engine/core/NiAlphaProperty.h"
#include "engine/core/NiBooleanExtraData.h"
#include "engine/core/NiColorExtraData.h"
#include "engine/core/NiDitherProperty.h"
#include "engine/core/NiFloatExtraData.h"
#include "engine/core/NiFloatsExtraData.h"
#include "engine/core/NiFogProperty.h"
#include "engine/core/NiImageConverter.h"
#include "engine/core/NiIntegerExtraData.h"
#include "engine/core/NiIntegersExtraData.h"
#include "engine/core/NiMaterialProperty.h"
#include "engine/core/NiObjectStream.h"
#include "engine/core/NiPalette.h"
#include "engine/core/NiPersistentSrcTextureRendererData.h"
#include "engine/core/NiPixelData.h"
#include "engine/core/NiRenderStateTables.h"
#include "engine/core/NiRendererSpecificProperty.h"
#include "engine/core/NiShadeProperty.h"
#include "engine/core/NiSourceCubeMap.h"
#include "engine/core/NiSourceTexture.h"
#include "engine/core/NiSpecularProperty.h"
#include "engine/core/NiStencilProperty.h"
#include "engine/core/NiSwitchStringExtraData.h"
#include "engine/core/NiTexturingProperty.h"
#include "engine/core/NiVectorExtraData.h"
#include "engine/core/NiVertWeightsExtraData.h"
#include "engine/core/NiVertexColorProperty.h"
#include "engine/core/NiWireframeProperty.h"
#include "engine/core/NiZBufferProperty.h"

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
