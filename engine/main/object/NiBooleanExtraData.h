#pragma once
// Extra data holding one flag.
#include <cstdint>

#include "engine/main/object/NiExtraData.h"

class NiBooleanExtraData : public NiExtraData {
  NiDeclareType

      public : NiBooleanExtraData() = default;
  explicit NiBooleanExtraData(bool value) : m_bValue(value) {}

  bool GetValue() const { return m_bValue; }
  void SetValue(bool value) { m_bValue = value; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  // One byte: non-zero reads as true; true is written as 1.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  bool m_bValue = false;
};

using NiBooleanExtraDataPtr = NiPointer<NiBooleanExtraData>;
