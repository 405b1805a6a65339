#pragma once
// The culling process a world draws its scene with: the engine's frustum
// culling of the scene into the visible array, with nothing before or
// after it.
#include "engine/main/scene/NiCullingProcess.h"

class NWorldCullingProcess : public NiCullingProcess {
 public:
  explicit NWorldCullingProcess(NiVisibleArray* visibleSet) : NiCullingProcess(visibleSet) {}

  void Process(const NiCamera* camera, NiAVObject* scene, NiVisibleArray* visibleSet) override;
  void PreProcess() override {}
  void PostProcess() override {}
};
