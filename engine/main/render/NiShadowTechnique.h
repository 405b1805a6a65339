#pragma once
// A way of rendering shadows. The technique takes on each shadow generator
// by the kind of light that owns it; the handlers decide what that means
// (maps, clicks, materials) and return the generator they took on.
#include <cstdint>

#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiShadowGenerator;

class NiShadowTechnique : public NiRefObject {
 public:
  NiShadowTechnique() = default;
  ~NiShadowTechnique() override = default;

  // Routes the generator by its owner light's type code: spot lights (4
  // and 7), point lights (2 and 5) and directional lights (3 and 6) to
  // their handlers; any other code reaches no handler and the generator
  // itself is returned.
  NiShadowGenerator* AssignShadowGenerator(NiShadowGenerator* generator);

 protected:
  virtual NiShadowGenerator* AssignSpotLightGenerator(NiShadowGenerator* generator) { return generator; }
  virtual NiShadowGenerator* AssignPointLightGenerator(NiShadowGenerator* generator) { return generator; }
  virtual NiShadowGenerator* AssignDirectionalLightGenerator(NiShadowGenerator* generator) {
    return generator;
  }
};

using NiShadowTechniquePtr = NiPointer<NiShadowTechnique>;
