#pragma once
// The text keys of an animation: named moments of a sequence ("start",
// "end", "morph:..." and the game's event texts) with their times. Stored
// after the extra-data part as a count and per key a time and a text (a
// string-table index from 20.1.0.1, -1 for none; inline text before).
#include <cstdint>

#include "engine/main/object/NiExtraData.h"
#include "engine/system/NiFixedString.h"

class NiTextKey {
 public:
  float m_fTime = 0.0f;
  NiFixedString m_kText;
};

class NiTextKeyExtraData : public NiExtraData {
  NiDeclareType

      public : NiTextKeyExtraData() = default;
  ~NiTextKeyExtraData() override;

  std::uint32_t GetNumKeys() const { return m_uiNumKeys; }
  NiTextKey* GetKeys() const { return m_pkKeys; }
  // Replaces the keys by `count` new empty keys (none for 0).
  NiTextKey* SetNumKeys(std::uint32_t count);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  std::uint32_t m_uiNumKeys = 0;
  NiTextKey* m_pkKeys = nullptr;
};

using NiTextKeyExtraDataPtr = NiPointer<NiTextKeyExtraData>;
