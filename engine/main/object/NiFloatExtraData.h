#pragma once
// Extra data holding one float.
#include <cstdint>

#include "engine/main/object/NiExtraData.h"

class NiFloatExtraData : public NiExtraData {
  NiDeclareType

      public : NiFloatExtraData() = default;
  explicit NiFloatExtraData(float value) : m_fValue(value) {}

  float GetValue() const { return m_fValue; }
  void SetValue(float value) { m_fValue = value; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // Only an object of exactly this class whose value compares equal as a
  // float (0.0 equals -0.0, NaN equals nothing); the names do not count.
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  float m_fValue = 0.0f;
};

using NiFloatExtraDataPtr = NiPointer<NiFloatExtraData>;
