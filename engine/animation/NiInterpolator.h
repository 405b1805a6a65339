#pragma once
// The common interface of interpolators: a time in, a value of one kind
// out (transform, colour, 3-vector, quaternion, float or bool). Every
// Update answers false rather than write a value it does not have; the
// base answers false to every Update and every value-kind query.
// m_fLastTime is the time of the last evaluation that produced a value (a
// one-entry cache for subclasses), invalid after construction and in
// clones.
#include <cstdint>

#include "engine/animation/NiQuatTransform.h"
#include "engine/main/object/NiObject.h"

class NiObjectNET;

class NiInterpolator : public NiObject {
  NiDeclareType

      public : ~NiInterpolator() override = default;

  virtual bool Update(float time, NiObjectNET* target, NiQuatTransform& value);
  virtual bool Update(float time, NiObjectNET* target, NiColorA& value);
  virtual bool Update(float time, NiObjectNET* target, NiPoint3& value);
  virtual bool Update(float time, NiObjectNET* target, NiQuaternion& value);
  virtual bool Update(float time, NiObjectNET* target, float& value);
  virtual bool Update(float time, NiObjectNET* target, bool& value);
  virtual bool IsBoolValueSupported() const { return false; }
  virtual bool IsFloatValueSupported() const { return false; }
  virtual bool IsQuaternionValueSupported() const { return false; }
  virtual bool IsPoint3ValueSupported() const { return false; }
  virtual bool IsColorValueSupported() const { return false; }
  virtual bool IsTransformValueSupported() const { return false; }
  virtual void Collapse() {}
  virtual void GetActiveTimeRange(float& begin, float& end) const;
  virtual void GuaranteeTimeRange(float, float) {}
  // The interpolator for the range [start, end]; the base gives a clone.
  virtual NiInterpolator* GetSequenceInterpolator(float start, float end);
  virtual bool AlwaysUpdate() const { return false; }
  // True when `interpolator` is this one or one that this one holds, however
  // deep; a chain deeper than 64 counts as reaching it. Interpolators that
  // hold others never hold themselves.
  virtual bool Reaches(const NiInterpolator* interpolator, std::uint32_t depth) const {
    return interpolator == this || depth > kMaxNesting;
  }
  static constexpr std::uint32_t kMaxNesting = 64;

  float GetLastTime() const { return m_fLastTime; }

  // The NiObject part, and four ignored bytes in files of exactly 20.5.0.1.
  void LoadBinary(NiObjectStream& stream) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  NiInterpolator() = default;

  float m_fLastTime = NiQuatTransform::INVALID;
};

using NiInterpolatorPtr = NiPointer<NiInterpolator>;
