#pragma once
// Extra data holding a list of 8-bit texts; an entry may be null.
#include <cstdint>

#include "engine/main/object/NiExtraData.h"

class NiStringsExtraData : public NiExtraData {
  NiDeclareType

      public : NiStringsExtraData() = default;
  ~NiStringsExtraData() override;

  std::uint32_t GetSize() const { return m_uiSize; }
  const char* GetValue(std::uint32_t index) const {
    return index < m_uiSize && m_ppcValue != nullptr ? m_ppcValue[index] : nullptr;
  }
  // Copies the texts (null entries stay null).
  void SetData(std::uint32_t count, const char* const* values);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 private:
  void FreeValues();

  std::uint32_t m_uiSize = 0;
  char** m_ppcValue = nullptr;
};

using NiStringsExtraDataPtr = NiPointer<NiStringsExtraData>;
