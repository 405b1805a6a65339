#pragma once
// How vertex colours take part in lighting (type code 9): the lighting mode
// (bit 3) and which material colours the vertex colours replace (the source
// mode, bits 4-5).
#include <cstdint>

#include "engine/main/property/NiProperty.h"

class NiVertexColorProperty : public NiProperty {
  NiDeclareType

      public : enum SourceVertexMode : std::uint16_t {
        SOURCE_IGNORE,
        SOURCE_EMISSIVE,
        SOURCE_AMB_DIFF,
        SOURCE_NUM_MODES,
      };
  enum LightingMode : std::uint16_t { LIGHTING_E, LIGHTING_E_A_D, LIGHTING_NUM_MODES };

  static constexpr std::uint16_t kDefaultFlags = 0x0008;

  NiVertexColorProperty();

  SourceVertexMode GetSourceMode() const {
    return static_cast<SourceVertexMode>((m_usFlags & SOURCE_MASK) >> SOURCE_POS);
  }
  void SetSourceMode(SourceVertexMode mode) { SetField(mode, SOURCE_MASK, SOURCE_POS); }
  LightingMode GetLightingMode() const {
    return static_cast<LightingMode>((m_usFlags & LIGHTING_MASK) >> LIGHTING_POS);
  }
  void SetLightingMode(LightingMode mode) { SetField(mode, LIGHTING_MASK, LIGHTING_POS); }
  std::uint16_t GetFlags() const { return m_usFlags; }

  std::int32_t Type() const override { return VERTEX_COLOR; }
  NiObject* CreateCopy(NiCloneContext& context) override;
  // The flags word; files older than 20.1.0.2 follow it with the source and
  // the lighting mode as 32-bit values. Modes outside their enumerations
  // fail the load.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
  static NiVertexColorProperty* GetDefault() { return ms_spDefault; }
  static void StartUp();
  static void ShutDown();

 private:
  enum : std::uint16_t { LIGHTING_MASK = 0x0008, LIGHTING_POS = 3, SOURCE_MASK = 0x0030, SOURCE_POS = 4 };
  void SetField(std::uint32_t value, std::uint16_t mask, std::uint16_t shift) {
    m_usFlags = static_cast<std::uint16_t>((m_usFlags & ~mask) |
                                           ((static_cast<std::uint16_t>(value) << shift) & mask));
  }

  std::uint16_t m_usFlags = 0;

  static NiPointer<NiVertexColorProperty> ms_spDefault;
};

using NiVertexColorPropertyPtr = NiPointer<NiVertexColorProperty>;
