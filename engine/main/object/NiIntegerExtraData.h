#pragma once
// Extra data holding one signed 32-bit number.
#include <cstdint>

#include "engine/main/object/NiExtraData.h"

class NiIntegerExtraData : public NiExtraData {
  NiDeclareType

      public : NiIntegerExtraData() = default;
  explicit NiIntegerExtraData(std::int32_t value) : m_iValue(value) {}

  std::int32_t GetValue() const { return m_iValue; }
  void SetValue(std::int32_t value) { m_iValue = value; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // Only an object of exactly this class with the same value is equal; the
  // names do not count.
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  std::int32_t m_iValue = 0;
};

using NiIntegerExtraDataPtr = NiPointer<NiIntegerExtraData>;
