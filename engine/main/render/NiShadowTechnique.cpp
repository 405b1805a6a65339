#include "engine/main/render/NiShadowTechnique.h"

#include "engine/main/render/NiShadowGenerator.h"
#include "engine/main/scene/NiDynamicEffect.h"

NiShadowGenerator* NiShadowTechnique::AssignShadowGenerator(NiShadowGenerator* generator) {
  if (generator == nullptr) return nullptr;
  const NiDynamicEffect* owner = generator->GetOwner();
  if (owner == nullptr) return generator;
  switch (owner->GetEffectType()) {
    case NiDynamicEffect::POINT_LIGHT:
    case NiDynamicEffect::SHADOWPOINT_LIGHT:
      return AssignPointLightGenerator(generator);
    case NiDynamicEffect::DIR_LIGHT:
    case NiDynamicEffect::SHADOWDIR_LIGHT:
      return AssignDirectionalLightGenerator(generator);
    case NiDynamicEffect::SPOT_LIGHT:
    case NiDynamicEffect::SHADOWSPOT_LIGHT:
      return AssignSpotLightGenerator(generator);
    default:
      return generator;
  }
}
