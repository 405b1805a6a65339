#pragma once
// Animates the weights of a morphed mesh: one float interpolator per morph
// target writes its weight into the mesh's "MORPHWEIGHTS" stream, which the
// mesh's NiMorphMeshModifier blends. With relative targets weight 0 is
// always 1. A sequence pushes the weights one target at a time through
// UpdateValue; they are gathered and written under one stream lock.
//
// The modifier and the weights stream are found on the target mesh at the
// first use and kept (with a use each) until the target changes or links
// are resolved again.
#include <cstdint>
#include <vector>

#include "engine/animation/NiInterpController.h"
#include "engine/system/NiFixedString.h"

class NiDataStream;
class NiMesh;
class NiMorphMeshModifier;

class NiMorphWeightsController : public NiInterpController {
  NiDeclareType

      public : NiMorphWeightsController();
  explicit NiMorphWeightsController(std::uint32_t targetCount);
  ~NiMorphWeightsController() override;

  void Update(float time) override;
  void SetTarget(NiObjectNET* target) override;
  bool TargetIsRequiredType() const override;
  // Forgets the cached modifier and weights stream.
  void ClearCachedTargetData();

  std::uint16_t GetInterpolatorCount() const override { return static_cast<std::uint16_t>(m_uiTargetCount); }
  const char* GetInterpolatorID(std::uint16_t index = 0) override;
  std::uint16_t GetInterpolatorIndex(const char* id) const override;
  NiInterpolator* GetInterpolator(std::uint16_t index = 0) const override;
  void SetInterpolator(NiInterpolator* interpolator, std::uint16_t index = 0) override;
  void ResetTimeExtrema() override;
  bool UpdateValue(float time, float value, std::uint16_t index) override;
  using NiInterpController::UpdateValue;
  NiEvaluator* CreatePoseEvaluator(std::uint16_t index = 0) override;
  NiInterpolator* CreatePoseInterpolator(std::uint16_t index = 0) override;
  void SynchronizePoseInterpolator(NiInterpolator* interpolator, std::uint16_t index = 0) override;
  NiBlendInterpolator* CreateBlendInterpolator(std::uint16_t index = 0, bool managerControlled = false,
                                               float weightThreshold = 0.0f,
                                               std::uint8_t arraySize = 2) const override;
  void GuaranteeTimeRange(float start, float end) override;
  bool InterpolatorIsCorrectType(NiInterpolator* interpolator, std::uint16_t index) const override;

  std::uint32_t GetTargetCount() const { return m_uiTargetCount; }
  // Name i, growing the name array.
  void SetTargetName(std::uint32_t index, const NiFixedString& name);
  // Weight i as the weights stream holds it (0 without a stream or index).
  float GetWeight(std::uint32_t index);
  NiMorphMeshModifier* GetModifier() const;
  NiDataStream* GetWeightsStream() const;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  void FixUpCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  // Sizes the arrays and the weights buffer for `count` targets.
  void SetTargetCount(std::uint32_t count);
  // Finds the modifier and the weights stream on the target mesh when the
  // cache is empty; true when the modifier is known.
  bool FindModifierAndStream();
  NiMesh* GetMesh() const;
  // Marks the modifier's weights changed and completes its pending work.
  void PrepareModifier();

  std::vector<NiInterpolatorPtr> m_kInterpolators;
  std::vector<NiFixedString> m_kTargetNames;
  NiPointer<NiMorphMeshModifier> m_spModifier;
  NiPointer<NiDataStream> m_spWeightsStream;
  std::uint32_t m_uiTargetCount = 0;
  float m_fPendingTime = -3.4028235e38f;
  std::uint16_t m_usLastIndex = 0xFFFF;
  std::vector<float> m_kWeights;
};

using NiMorphWeightsControllerPtr = NiPointer<NiMorphWeightsController>;
