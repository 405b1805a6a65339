#pragma once
// Specular lighting of the objects below it (type code 6):
// bit 0 of its 16-bit flags word is the switch. The other bits are stored,
// streamed and copied unchanged but take no part in comparisons.
#include <cstdint>

#include "engine/main/property/NiProperty.h"

class NiSpecularProperty : public NiProperty {
  NiDeclareType

      public : static constexpr std::uint16_t kDefaultFlags = 0x0000;

  NiSpecularProperty() = default;

  bool GetSpecular() const { return (m_usFlags & 0x0001) != 0; }
  void SetSpecular(bool on) {
    m_usFlags = static_cast<std::uint16_t>(on ? (m_usFlags | 0x0001) : (m_usFlags & ~0x0001));
  }
  std::uint16_t GetFlags() const { return m_usFlags; }
  void SetFlags(std::uint16_t flags) { m_usFlags = flags; }

  std::int32_t Type() const override { return SPECULAR; }
  // A new object with the named-object part and the whole flags word.
  NiObject* CreateCopy(NiCloneContext& context) override;
  // The flags word, one element of 2 bytes.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // Equal named-object parts and equal bit 0.
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
  static NiSpecularProperty* GetDefault() { return ms_spDefault; }
  static void StartUp();
  static void ShutDown();

 private:
  std::uint16_t m_usFlags = kDefaultFlags;

  static NiPointer<NiSpecularProperty> ms_spDefault;
};

using NiSpecularPropertyPtr = NiPointer<NiSpecularProperty>;
