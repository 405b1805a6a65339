#pragma once
// A light from one direction: the local x axis of the light in world
// space, taken from the world rotation at every world-data update.
#include "engine/main/scene/NiLight.h"
#include "engine/math/NiPoint3.h"

class NiDirectionalLight : public NiLight {
  NiDeclareType

      public : NiDirectionalLight();
  ~NiDirectionalLight() override = default;

  const NiPoint3& GetWorldDirection() const { return m_kWorldDir; }

  // The world transform, then the direction; the revision goes up.
  void UpdateWorldData() override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 protected:
  NiPoint3 m_kWorldDir{1.0f, 0.0f, 0.0f};
};

using NiDirectionalLightPtr = NiPointer<NiDirectionalLight>;
