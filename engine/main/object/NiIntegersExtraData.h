#pragma once
// Extra data holding an array of signed 32-bit integers. The array is null exactly when
// the count is 0.
#include <cstdint>

#include "engine/main/object/NiExtraData.h"

class NiIntegersExtraData : public NiExtraData {
  NiDeclareType

      public : NiIntegersExtraData() = default;
  NiIntegersExtraData(std::uint32_t count, const std::int32_t* values) { SetArray(count, values); }
  ~NiIntegersExtraData() override;

  std::uint32_t GetSize() const { return m_uiSize; }
  const std::int32_t* GetArray() const { return m_piValue; }
  // Replaces the array by a copy of `count` values (none for null or 0).
  void SetArray(std::uint32_t count, const std::int32_t* values);
  // False, changing nothing, for an index past the end.
  bool SetValue(std::uint32_t index, std::int32_t value);
  // 0 past the end.
  std::int32_t GetValue(std::uint32_t index) const { return index < m_uiSize ? m_piValue[index] : 0; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  // The count, then the values (4 bytes each); a count the file cannot hold
  // fails the load.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  std::uint32_t m_uiSize = 0;
  std::int32_t* m_piValue = nullptr;
};

using NiIntegersExtraDataPtr = NiPointer<NiIntegersExtraData>;
