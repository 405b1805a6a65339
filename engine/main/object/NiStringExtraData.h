#pragma once
// Extra data holding one shared (interned) text.
#include "engine/main/object/NiExtraData.h"

class NiStringExtraData : public NiExtraData {
  NiDeclareType

      public : NiStringExtraData() = default;
  explicit NiStringExtraData(const NiFixedString& value) : m_kString(value) {}
  ~NiStringExtraData() override = default;

  const NiFixedString& GetValue() const { return m_kString; }
  void SetValue(const NiFixedString& value) { m_kString = value; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  // From 20.1.0.1 a string-table index, before an inline text; always
  // saved as an index.
  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // The same shared text (the names are not compared).
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 private:
  NiFixedString m_kString;
};

using NiStringExtraDataPtr = NiPointer<NiStringExtraData>;
