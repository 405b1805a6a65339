#pragma once
// What a dynamic effect needs of its shadow generator and of the
// process-wide shadow-generator registry. The effect keeps its generator as
// a plain engine object (it does not hold a use of it) and reaches the
// shadow-specific operations only through the hooks installed here by the
// shadow library when it starts; without installed hooks there is no
// registry and a generator has no owner bookkeeping to do.
#include "engine/main/object/NiObject.h"

class NiDynamicEffect;

class NiShadowGeneratorHooks {
 public:
  virtual ~NiShadowGeneratorHooks() = default;

  // Makes `owner` (or nobody, for null) the effect that carries the
  // generator.
  virtual void SetOwner(NiObject* generator, NiDynamicEffect* owner) = 0;
  // Switches the generator's shadows on or off with its light.
  virtual void SetSwitch(NiObject* generator, bool on) = 0;
  // Hands the generator to the registry, which attaches it to its owner;
  // false when there is no registry.
  virtual bool AddToRegistry(NiObject* generator) = 0;
  // Removes the generator from the registry (nothing without one).
  virtual void RemoveFromRegistry(NiObject* generator) = 0;

  // The installed hooks (null: none). The installer keeps them alive until
  // it installs null again.
  static NiShadowGeneratorHooks* Get() { return ms_pkHooks; }
  static void Install(NiShadowGeneratorHooks* hooks) { ms_pkHooks = hooks; }

 private:
  static NiShadowGeneratorHooks* ms_pkHooks;
};
