#pragma once
// Distance fog for the objects below it (type code 2): fog on (bit 0) and
// the fog function (bits 1-2) in the flags word, then the fog depth and
// colour.
#include <cstdint>

#include "engine/main/property/NiProperty.h"
#include "engine/math/NiColor.h"

class NiFogProperty : public NiProperty {
  NiDeclareType

      public : enum FogFunction : std::uint16_t {
        FOG_Z_LINEAR,
        FOG_RANGE_SQ,
        FOG_VERTEX_ALPHA,
        FOG_MAX
      };

  NiFogProperty();

  bool GetFog() const { return (m_usFlags & FOG_MASK) != 0; }
  void SetFog(bool on) {
    m_usFlags = static_cast<std::uint16_t>(on ? (m_usFlags | FOG_MASK) : (m_usFlags & ~FOG_MASK));
  }
  FogFunction GetFogFunction() const { return static_cast<FogFunction>((m_usFlags & FUNC_MASK) >> FUNC_POS); }
  void SetFogFunction(FogFunction function) {
    m_usFlags = static_cast<std::uint16_t>((m_usFlags & ~FUNC_MASK) |
                                           ((static_cast<std::uint16_t>(function) << FUNC_POS) & FUNC_MASK));
  }
  float GetDepth() const { return m_fDepth; }
  void SetDepth(float depth) { m_fDepth = depth; }
  const NiColor& GetFogColor() const { return m_kColor; }
  void SetFogColor(const NiColor& color) { m_kColor = color; }
  std::uint16_t GetFlags() const { return m_usFlags; }

  std::int32_t Type() const override { return FOG; }
  NiObject* CreateCopy(NiCloneContext& context) override;
  // Flags, depth and colour; a fog function outside the enumeration fails
  // the load.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // Fog switch, depth, function and colour; other flag bits do not count.
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
  static NiFogProperty* GetDefault() { return ms_spDefault; }
  static void StartUp();
  static void ShutDown();

 private:
  enum : std::uint16_t { FOG_MASK = 0x0001, FUNC_MASK = 0x0006, FUNC_POS = 1 };

  std::uint16_t m_usFlags = 0;
  float m_fDepth = 1.0f;
  NiColor m_kColor;

  static NiPointer<NiFogProperty> ms_spDefault;
};

using NiFogPropertyPtr = NiPointer<NiFogProperty>;
