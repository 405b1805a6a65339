#pragma once
// A controller kept so that older files load: it holds no interpolator and
// updates nothing. Files of 20.5.0.0 and older store a list of target links
// after the time controller fields; they are read and dropped, and after
// such a file has loaded every controller of this class is removed from
// the scene objects (RemoveAfterLoad).
#include <cstdint>

#include "engine/animation/NiInterpController.h"
#include "engine/main/object/NiObjectStream.h"

class NiMultiTargetTransformController : public NiInterpController {
  NiDeclareType

      public : NiMultiTargetTransformController() = default;

  void Update(float) override {}
  bool TargetIsRequiredType() const override;
  std::uint16_t GetInterpolatorCount() const override { return 0; }
  const char* GetInterpolatorID(std::uint16_t = 0) override { return nullptr; }
  std::uint16_t GetInterpolatorIndex(const char*) const override { return 0xFFFF; }
  NiInterpolator* GetInterpolator(std::uint16_t = 0) const override { return nullptr; }
  void SetInterpolator(NiInterpolator*, std::uint16_t = 0) override {}
  void ResetTimeExtrema() override {}
  NiEvaluator* CreatePoseEvaluator(std::uint16_t = 0) override { return nullptr; }
  NiInterpolator* CreatePoseInterpolator(std::uint16_t = 0) override { return nullptr; }
  void SynchronizePoseInterpolator(NiInterpolator*, std::uint16_t = 0) override {}
  NiBlendInterpolator* CreateBlendInterpolator(std::uint16_t = 0, bool = false, float = 0.0f,
                                               std::uint8_t = 2) const override {
    return nullptr;
  }
  void GuaranteeTimeRange(float, float) override {}
  bool InterpolatorIsCorrectType(NiInterpolator*, std::uint16_t) const override { return false; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
  // The post-load step: for files of 20.5.0.0 and older, removes every
  // controller of this class from the scene objects below the top-level
  // objects.
  static void RemoveAfterLoad(NiObjectStream& stream, const NiObjectStream::TopLevelArray& topObjects);
};

using NiMultiTargetTransformControllerPtr = NiPointer<NiMultiTargetTransformController>;
