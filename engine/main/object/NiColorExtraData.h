#pragma once
// Extra data holding a colour of four floats (red, green, blue, alpha).
#include <cstdint>

#include "engine/main/object/NiExtraData.h"

class NiColorExtraData : public NiExtraData {
  NiDeclareType

      public : NiColorExtraData() = default;
  NiColorExtraData(float red, float green, float blue, float alpha = 1.0f)
      : m_afColor{red, green, blue, alpha} {}

  float GetRed() const { return m_afColor[0]; }
  float GetGreen() const { return m_afColor[1]; }
  float GetBlue() const { return m_afColor[2]; }
  float GetAlpha() const { return m_afColor[3]; }
  // Replaces all four components.
  void SetValue(float red, float green, float blue, float alpha) {
    m_afColor[0] = red;
    m_afColor[1] = green;
    m_afColor[2] = blue;
    m_afColor[3] = alpha;
  }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  float m_afColor[4] = {0.0f, 0.0f, 0.0f, 1.0f};
};

using NiColorExtraDataPtr = NiPointer<NiColorExtraData>;
