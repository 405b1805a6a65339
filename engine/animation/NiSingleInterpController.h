#pragma once
// An interpolator controller with one interpolator, whatever index is
// asked for. Its stored form adds the interpolator's link, resolved while
// the controller is read.
#include <cstdint>

#include "engine/animation/NiInterpController.h"

class NiSingleInterpController : public NiInterpController {
  NiDeclareType

      public : ~NiSingleInterpController() override = default;

  std::uint16_t GetInterpolatorCount() const override { return 1; }
  const char* GetInterpolatorID(std::uint16_t = 0) override { return nullptr; }
  std::uint16_t GetInterpolatorIndex(const char*) const override { return 0; }
  NiInterpolator* GetInterpolator(std::uint16_t = 0) const override { return m_spInterpolator; }
  void SetInterpolator(NiInterpolator* interpolator, std::uint16_t = 0) override {
    m_spInterpolator = interpolator;
  }
  void ResetTimeExtrema() override;
  void GuaranteeTimeRange(float start, float end) override;
  bool TargetIsRequiredType() const override { return InterpTargetIsCorrectType(m_pkTarget); }
  virtual bool InterpTargetIsCorrectType(NiObjectNET* target) const = 0;

  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  void FixUpCopy(NiCloneContext& context) override;

 protected:
  NiSingleInterpController() = default;

  // The base of every subclass's CreateCopy: the time controller members,
  // then the interpolator copied through the context.
  void CopyMembers(NiSingleInterpController* copy, NiCloneContext& context);
  // The update gate: false when the update is to be skipped (a
  // manager-controlled controller, an unchanged time unless the
  // interpolator always updates, or no interpolator).
  bool ShouldRunUpdate(float time);

  NiInterpolatorPtr m_spInterpolator;
};

using NiSingleInterpControllerPtr = NiPointer<NiSingleInterpController>;
