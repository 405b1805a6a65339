#pragma once
// Extra data naming the children of a switch: a list of 8-bit texts (an
// entry may be none) and the selected index (-1 for none).
#include <cstdint>

#include "engine/main/object/NiExtraData.h"

class NiSwitchStringExtraData : public NiExtraData {
  NiDeclareType

      public : NiSwitchStringExtraData() = default;
  ~NiSwitchStringExtraData() override;

  std::uint32_t GetSize() const { return m_uiSize; }
  const char* GetValue(std::uint32_t index) const {
    return index < m_uiSize && m_ppcValue != nullptr ? m_ppcValue[index] : nullptr;
  }
  // Copies the texts (missing ones stay missing).
  void SetData(std::uint32_t count, const char* const* values);
  std::int32_t GetIndex() const { return m_iIndex; }
  void SetIndex(std::int32_t index) { m_iIndex = index; }

  // A copy keeps the index only when it names one of its texts.
  NiObject* CreateCopy(NiCloneContext& context) override;
  // The count, each text (32-bit length and the bytes; length 0 is none),
  // then the index.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  void FreeValues();

  std::uint32_t m_uiSize = 0;
  char** m_ppcValue = nullptr;
  std::int32_t m_iIndex = -1;
};

using NiSwitchStringExtraDataPtr = NiPointer<NiSwitchStringExtraData>;
