#pragma once
// The base of the render-state properties attached to scene objects
// (alpha, stencil, z-buffer, material, texturing, fog, ...). Each class has
// a type code from 0 to 11 (alphabetical by class name) that indexes the
// effective property set a drawable receives; the scene graph passes
// properties down from parents to children.
#include <cstdint>

#include "engine/main/object/NiObjectNET.h"

class NiProperty : public NiObjectNET {
  NiDeclareType

      public : enum PropertyType : std::int32_t {
        ALPHA = 0,
        DITHER = 1,
        FOG = 2,
        MATERIAL = 3,
        REND_SPEC = 4,
        SHADE = 5,
        SPECULAR = 6,
        STENCIL = 7,
        TEXTURING = 8,
        VERTEX_COLOR = 9,
        WIREFRAME = 10,
        ZBUFFER = 11,
        MAX_TYPES = 12,
      };

  NiProperty() = default;
  ~NiProperty() override = default;

  // The class's type code.
  virtual std::int32_t Type() const = 0;
  // Updates every controller of the property's chain, in chain order.
  virtual void Update(float time);
};

using NiPropertyPtr = NiPointer<NiProperty>;
