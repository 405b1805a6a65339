#pragma once
// An extra-data entry of old scene files without any data: it streams
// nothing, not even its name, and named objects remove every such entry
// once a load is complete.
#include <cstdint>

#include "engine/main/object/NiExtraData.h"

class NiVertWeightsExtraData : public NiExtraData {
  NiDeclareType

      public : NiVertWeightsExtraData() = default;

  NiObject* CreateCopy(NiCloneContext& context) override;
  // Nothing is read or written.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // The extra-data comparison only.
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};

using NiVertWeightsExtraDataPtr = NiPointer<NiVertWeightsExtraData>;
