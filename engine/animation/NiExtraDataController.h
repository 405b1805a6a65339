#pragma once
// The base of controllers that animate a value kept in a named extra-data
// object of their target. The extra data is looked up by name when the
// target is set and after a file's links are resolved; an entry of that
// name whose class is not the one the controller drives counts as missing,
// and a missing entry makes every write a no-op.
#include <cstdint>

#include "engine/animation/NiSingleInterpController.h"
#include "engine/main/object/NiExtraData.h"
#include "engine/system/NiFixedString.h"

class NiExtraDataController : public NiSingleInterpController {
  NiDeclareType

      public : ~NiExtraDataController() override = default;

  const NiFixedString& GetExtraDataName() const { return m_kExtraDataName; }
  void SetExtraDataName(const NiFixedString& name) {
    m_kExtraDataName = name;
    LookUpExtraData();
  }
  NiExtraData* GetExtraData() const { return m_spExtraData; }

  void SetTarget(NiObjectNET* target) override;
  const char* GetCtlrID() override { return m_kExtraDataName; }
  bool InterpTargetIsCorrectType(NiObjectNET* target) const override;

  void LoadBinary(NiObjectStream& stream) override;
  void AfterLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  void FixUpCopy(NiCloneContext& context) override;

 protected:
  NiExtraDataController() = default;
  explicit NiExtraDataController(const NiFixedString& name) : m_kExtraDataName(name) {}

  void CopyMembers(NiExtraDataController* copy, NiCloneContext& context);
  // Whether an extra-data object is of the class this controller drives.
  virtual bool IsDrivenKind(const NiExtraData* data) const = 0;
  void LookUpExtraData();

  NiFixedString m_kExtraDataName;
  NiPointer<NiExtraData> m_spExtraData;
};
