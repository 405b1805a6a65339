#include "engine/core/NiDefaultProperties.h"

#include "engine/core/NiAlphaProperty.h"
#include "engine/core/NiDitherProperty.h"
#include "engine/core/NiFogProperty.h"
#include "engine/core/NiMaterialProperty.h"
#include "engine/core/NiPropertySet.h"
#include "engine/core/NiRendererSpecificProperty.h"
#include "engine/core/NiShadeProperty.h"
#include "engine/core/NiSpecularProperty.h"
#include "engine/core/NiStencilProperty.h"
#include "engine/core/NiTexturingProperty.h"
#include "engine/core/NiVertexColorProperty.h"
#include "engine/core/NiWireframeProperty.h"
#include "engine/core/NiZBufferProperty.h"

NiProperty* NiDefaultProperties::Get(std::int32_t type) {
  switch (type) {
    case NiProperty::ALPHA: return NiAlphaProperty::GetDefault();
    case NiProperty::DITHER: return NiDitherProperty::GetDefault();
    case NiProperty::FOG: return NiFogProperty::GetDefault();
    case NiProperty::MATERIAL: return NiMaterialProperty::GetDefault();
    case NiProperty::REND_SPEC: return NiRendererSpecificProperty::GetDefault();
    case NiProperty::SHADE: return NiShadeProperty::GetDefault();
    case NiProperty::SPECULAR: return NiSpecularProperty::GetDefault();
    case NiProperty::STENCIL: return NiStencilProperty::GetDefault();
    case NiProperty::TEXTURING: return NiTexturingProperty::GetDefault();
    case NiProperty::VERTEX_COLOR: return NiVertexColorProperty::GetDefault();
    case NiProperty::WIREFRAME: return NiWireframeProperty::GetDefault();
    case NiProperty::ZBUFFER: return NiZBufferProperty::GetDefault();
    default: return nullptr;
  }
}

void NiDefaultProperties::Fill(NiPropertySet& set) {
  for (std::int32_t type = 0; type < NiProperty::MAX_TYPES; ++type) set.SetAt(type, Get(type));
}
