#pragma once
// Turns the driven object so that one of its axes points along the line to
// another scene object (the look-at object). Three optional
// sub-interpolators give the translation (point3), the roll about the
// pointing direction (float) and the scale (float).
//
// The look-at object is held by a plain pointer; an interpolator made for
// a sequence names it instead and finds it again through an object
// palette. A loaded file's look-at object that the file does not keep alive
// is dropped after loading.
#include <cstdint>

#include "engine/animation/NiInterpolator.h"
#include "engine/system/NiFixedString.h"

class NiAVObject;
class NiAVObjectPalette;

class NiLookAtInterpolator : public NiInterpolator {
  NiDeclareType

      public : enum Flag : std::uint16_t {
        FLIP_MASK = 0x0001,
        AXIS_MASK = 0x0006,
        AXIS_POS = 1
      };
  enum Axis : std::uint16_t { X = 0, Y = 1, Z = 2 };
  enum SubInterpolator : std::uint32_t { TRANSLATION = 0, ROLL = 1, SCALE = 2, SUB_COUNT = 3 };

  NiLookAtInterpolator() = default;
  NiLookAtInterpolator(NiAVObject* lookAt, Axis axis, bool flip);
  ~NiLookAtInterpolator() override = default;

  bool Update(float time, NiObjectNET* target, NiQuatTransform& value) override;
  bool IsTransformValueSupported() const override { return true; }
  void Collapse() override;
  void GetActiveTimeRange(float& begin, float& end) const override;
  void GuaranteeTimeRange(float start, float end) override;
  NiInterpolator* GetSequenceInterpolator(float start, float end) override;
  bool AlwaysUpdate() const override { return true; }

  // True with a look-at object; otherwise looks the name up in the palette
  // and answers whether an object was found.
  virtual bool ResolveLookAt(NiAVObjectPalette* palette);
  // Turns the pointer into the object's name (true); without a named
  // object the name is cleared (false).
  virtual bool LookAtToName();

  NiAVObject* GetLookAt() const { return m_pkLookAt; }
  // Sets the pointer and clears the name.
  void SetLookAt(NiAVObject* lookAt);
  const NiFixedString& GetLookAtName() const { return m_kLookAtName; }
  void SetLookAtName(const NiFixedString& name) { m_kLookAtName = name; }
  std::uint16_t GetFlags() const { return m_usFlags; }
  void SetFlags(std::uint16_t flags) { m_usFlags = flags; }
  bool GetFlip() const { return (m_usFlags & FLIP_MASK) != 0; }
  std::uint16_t GetAxis() const { return static_cast<std::uint16_t>((m_usFlags & AXIS_MASK) >> AXIS_POS); }
  const NiQuatTransform& GetResult() const { return m_kTransform; }
  NiInterpolator* GetSubInterpolator(std::uint32_t index) const {
    return index < SUB_COUNT ? m_aspInterpolators[index].Get() : nullptr;
  }
  // Sets a sub-interpolator; one that holds this interpolator is refused.
  bool SetSubInterpolator(std::uint32_t index, NiInterpolator* interpolator) {
    if (index >= SUB_COUNT || (interpolator != nullptr && interpolator->Reaches(this, 0))) return false;
    m_aspInterpolators[index] = interpolator;
    return true;
  }
  // This interpolator, or any sub-interpolator, however deep.
  bool Reaches(const NiInterpolator* interpolator, std::uint32_t depth) const override;

  // The look rotation of the driven object relative to its parent, from
  // its local translation (the identity, answered false, when the target
  // is within reach). The flags' axis must be 0, 1 or 2.
  static bool LookRotation(const NiPoint3& local, const NiAVObject* driven, const NiAVObject* lookAt,
                           std::uint16_t flags, NiMatrix3& look);
  // Turns the look rotation by the roll about its own z axis.
  static void ApplyRoll(NiMatrix3& look, float roll);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  void AfterLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  void FixUpCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  // Marks the result's three parts invalid.
  void InvalidateResult();

  std::uint16_t m_usFlags = 0;
  NiAVObject* m_pkLookAt = nullptr;
  NiFixedString m_kLookAtName;
  NiQuatTransform m_kTransform;
  NiInterpolatorPtr m_aspInterpolators[SUB_COUNT];
};

using NiLookAtInterpolatorPtr = NiPointer<NiLookAtInterpolator>;
