#pragma once
// Named user data attached to a named object (NiObjectNET): a number, a
// text, a block of bytes, or an object of the 3D layer that only needs to
// travel with a scene object. The base carries the name under which the
// owner files the entry, streams, copies and compares it, and says whether
// an entry is saved with its owner (IsStreamable) and copied when its owner
// is copied (IsCloneable).
//
// A class that does not override CreateCopy is shared, not duplicated,
// when its owner is copied.
#include "engine/main/object/NiObject.h"
#include "engine/system/NiFixedString.h"

class NiExtraData : public NiObject {
  NiDeclareType

      public : NiExtraData() = default;
  ~NiExtraData() override = default;

  const NiFixedString& GetName() const { return m_kName; }
  void SetName(const NiFixedString& name) { m_kName = name; }

  // From 20.1.0.1 the name is a string-table index, before an inline string.
  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // The same class name and the same name handle.
  bool IsEqualTo(const NiObject* other) const override;
  // "--- NiExtraData ---" and "m_pcName" (without the NiObject lines).
  void AddDebugStrings(NiDebugStringList* strings) const override;

  virtual bool IsStreamable() const { return true; }
  virtual bool IsCloneable() const { return true; }

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 protected:
  // Records the copy in the context and gives it the same name (extra data
  // keeps its name whatever the context's name mode).
  void CopyMembers(NiExtraData* copy, NiCloneContext& context) const;

  NiFixedString m_kName;
};

using NiExtraDataPtr = NiPointer<NiExtraData>;
