#pragma once
// The base of every named engine object: scene objects and nodes,
// properties, textures. It adds a name, a chain of time controllers that
// animate the object, and a list of extra-data entries kept in the order of
// their name handles, so that an entry is found by name with a binary
// search. No two entries share a name.
#include <cstdint>

#include "engine/main/object/NiObject.h"
#include "engine/system/NiFixedString.h"

class NiExtraData;
class NiTimeController;

class NiObjectNET : public NiObject {
  NiDeclareType

      public : NiObjectNET();
  ~NiObjectNET() override;

  const NiFixedString& GetName() const { return m_kName; }
  void SetName(const NiFixedString& name) { m_kName = name; }
  void SetName(const char* name) { m_kName = name; }

  // --- Extra data --------------------------------------------------------------
  // An unnamed entry is first named after its class (the text before
  // "ExtraData") and a number: "ED" and the count, unique among the
  // entries. False for null and for a name already in the list.
  bool AddExtraData(NiExtraData* extraData);
  // The entry takes the given name when it has none; false when it has a
  // different one, for null arguments and for a name already in the list.
  bool AddNamedExtraData(const NiFixedString& name, NiExtraData* extraData);
  NiExtraData* GetExtraData(const NiFixedString& name) const;
  NiExtraData* GetExtraData(const char* name) const;
  NiExtraData* GetExtraDataAt(std::uint16_t index) const {
    return index < m_usExtraDataCount ? m_ppkExtra[index] : nullptr;
  }
  std::uint16_t GetExtraDataSize() const { return m_usExtraDataCount; }
  bool RemoveExtraData(const NiFixedString& name);
  // Removes the entry at `index`; the new count (0 for an index out of
  // range).
  std::uint16_t RemoveExtraDataAt(std::uint16_t index);
  void RemoveAllExtraData();
  void SetExtraDataCapacity(std::uint16_t capacity);

  // --- Controllers -----------------------------------------------------------
  NiTimeController* GetControllers() const;
  // Puts the controller first in the chain.
  void PrependController(NiTimeController* controller);
  void RemoveController(NiTimeController* controller);
  void RemoveAllControllers();
  // The first controller whose class is a kind of `kind`.
  NiTimeController* GetController(const NiTypeRecord& kind) const;
  NiTimeController* GetControllerByType(const NiTypeRecord& kind) const { return GetController(kind); }

  // --- Object operations ------------------------------------------------------
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  void FixUpCopy(NiCloneContext& context) override;
  void AfterLinks(NiObjectStream& stream) override;

 protected:
  // Copies the name (by the context's name mode), the cloneable extra data
  // and the controller chain into `copy`, which is recorded as this
  // object's copy.
  void CopyMembers(NiObjectNET* copy, NiCloneContext& context);
  bool InsertExtraData(NiExtraData* extraData);
  // Binary search; the index or -1.
  std::int32_t FindExtraDataIndex(const char* handle) const;

  NiFixedString m_kName;
  NiPointer<NiTimeController> m_spControllers;
  NiExtraData** m_ppkExtra = nullptr;
  std::uint16_t m_usExtraDataCount = 0;
  std::uint16_t m_usMaxExtraDataCount = 0;
};

using NiObjectNETPtr = NiPointer<NiObjectNET>;
