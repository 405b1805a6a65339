#include "engine/main/property/NiDefaultProperties.h"

#include "engine/main/property/NiAlphaProperty.h"
#include "engine/main/property/NiDitherProperty.h"
#include "engine/main/property/NiFogProperty.h"
#include "engine/main/property/NiMaterialProperty.h"
#include "engine/main/property/NiPropertySet.h"
#include "engine/main/property/NiRendererSpecificProperty.h"
#include "engine/main/property/NiShadeProperty.h"
#include "engine/main/property/NiSpecularProperty.h"
#include "engine/main/property/NiStencilProperty.h"
#include "engine/main/property/NiTexturingProperty.h"
#include "engine/main/property/NiVertexColorProperty.h"
#include "engine/main/property/NiWireframeProperty.h"
#include "engine/main/property/NiZBufferProperty.h"

NiProperty* NiDefaultProperties::Get(std::int32_t type) {
  switch (type) {
    case NiProperty::ALPHA:
      return NiAlphaProperty::GetDefault();
    case NiProperty::DITHER:
      return NiDitherProperty::GetDefault();
    case NiProperty::FOG:
      return NiFogProperty::GetDefault();
    case NiProperty::MATERIAL:
      return NiMaterialProperty::GetDefault();
    case NiProperty::REND_SPEC:
      return NiRendererSpecificProperty::GetDefault();
    case NiProperty::SHADE:
      return NiShadeProperty::GetDefault();
    case NiProperty::SPECULAR:
      return NiSpecularProperty::GetDefault();
    case NiProperty::STENCIL:
      return NiStencilProperty::GetDefault();
    case NiProperty::TEXTURING:
      return NiTexturingProperty::GetDefault();
    case NiProperty::VERTEX_COLOR:
      return NiVertexColorProperty::GetDefault();
    case NiProperty::WIREFRAME:
      return NiWireframeProperty::GetDefault();
    case NiProperty::ZBUFFER:
      return NiZBufferProperty::GetDefault();
    default:
      return nullptr;
  }
}

void NiDefaultProperties::Fill(NiPropertySet& set) {
  for (std::int32_t type = 0; type < NiProperty::MAX_TYPES; ++type) set.SetAt(type, Get(type));
}
