#pragma once
// Extra data holding an array of floats. The array is null exactly when
// the count is 0.
#include <cstdint>

#include "engine/main/object/NiExtraData.h"

class NiFloatsExtraData : public NiExtraData {
  NiDeclareType

      public : NiFloatsExtraData() = default;
  NiFloatsExtraData(std::uint32_t count, const float* values) { SetArray(count, values); }
  ~NiFloatsExtraData() override;

  std::uint32_t GetSize() const { return m_uiSize; }
  const float* GetArray() const { return m_pfValue; }
  // Replaces the array by a copy of `count` values (none for null or 0).
  void SetArray(std::uint32_t count, const float* values);
  // False, changing nothing, for an index past the end.
  bool SetValue(std::uint32_t index, float value);
  // 0.0f past the end.
  float GetValue(std::uint32_t index) const { return index < m_uiSize ? m_pfValue[index] : 0.0f; }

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
  float* m_pfValue = nullptr;
};

using NiFloatsExtraDataPtr = NiPointer<NiFloatsExtraData>;
