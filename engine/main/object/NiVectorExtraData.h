#pragma once
// Extra data holding a vector of four floats.
#include <cstdint>

#include "engine/main/object/NiExtraData.h"

class NiVectorExtraData : public NiExtraData {
  NiDeclareType

      public : NiVectorExtraData() = default;
  // The fourth component is 0.
  NiVectorExtraData(float x, float y, float z) : m_afVector{x, y, z, 0.0f} {}

  const float* GetValue() const { return m_afVector; }
  // Sets x, y and z; the fourth component stays.
  void SetValue(float x, float y, float z) {
    m_afVector[0] = x;
    m_afVector[1] = y;
    m_afVector[2] = z;
  }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  float m_afVector[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

using NiVectorExtraDataPtr = NiPointer<NiVectorExtraData>;
