#pragma once
// The base of every engine and 3D-layer class that can be stored in scene
// files. It adds to the use count its class-type record (the class name in
// the record is the name under which the class is written to and created
// from scene files), copying of whole object graphs, the hooks through which
// the scene-file stream loads, links, registers and saves an object,
// structural comparison, and the debug-string dump.
//
// The virtual operations, in their order: the destructor, DeleteThis (from
// NiRefObject), GetTypeRecord, CreateCopy, LoadBinary, ResolveLinks,
// RegisterForSave, SaveBinary, IsEqualTo, AddDebugStrings, ProcessHook,
// FixUpCopy, AfterLinks, MayBeSkipped, CopyClassName, GetMemorySize,
// GetGroup, SetGroup. Derived classes add theirs after these.
#include <cstdint>

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiTypeRecord.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiDebugStringList;
class NiObjectGroup;
class NiObjectStream;

class NiObject : public NiRefObject {
  NiDeclareRootType

      public : NiObject() = default;
  ~NiObject() override = default;

  // A new object of the same class for the copy in `context`; the base
  // returns the object itself. An override registers its new object with
  // RegisterCopy before copying members, so that a shared sub-object is
  // copied once.
  virtual NiObject* CreateCopy(NiCloneContext& context);
  // Reads the object's members from the stream (nothing here).
  virtual void LoadBinary(NiObjectStream& stream);
  // Turns the link ids read by LoadBinary back into objects (nothing here).
  virtual void ResolveLinks(NiObjectStream& stream);
  // Registers the object (and, in derived classes, its strings and the
  // objects it refers to) for saving; false when it was registered already.
  virtual bool RegisterForSave(NiObjectStream& stream);
  virtual void SaveBinary(NiObjectStream& stream);
  // False for null; here true exactly when both records carry equal class
  // names. Derived classes then compare their streamed members.
  virtual bool IsEqualTo(const NiObject* other) const;
  // Appends "--- NiObject ---", "this = <address>" and "m_uiRefCount = <n>".
  virtual void AddDebugStrings(NiDebugStringList* strings) const;
  virtual void ProcessHook(void* data);
  // The second pass of a copy; the base marks the object processed.
  virtual void FixUpCopy(NiCloneContext& context);
  virtual void AfterLinks(NiObjectStream& stream);
  // True lets a reader without this class skip the object.
  virtual bool MayBeSkipped() const;
  // Bounded copy of the class name; false (and an empty text) without a
  // name, false for a null buffer.
  virtual bool CopyClassName(char* buffer, std::uint32_t size) const;
  // Bytes the object contributes to its object group.
  virtual std::uint32_t GetMemorySize() const;
  virtual NiObjectGroup* GetGroup() const;
  virtual void SetGroup(NiObjectGroup* group);

  bool IsKindOf(const NiTypeRecord& kind) const { return GetTypeRecord()->IsKindOf(kind); }
  bool IsExactKindOf(const NiTypeRecord& kind) const { return GetTypeRecord() == &kind; }

  // A copy of the object's graph through a fresh context of 37 buckets.
  NiObject* Clone();
  // A copy through the caller's context.
  NiObject* CloneWith(NiCloneContext& context);
  // Records `copy` as this object's copy in `context`.
  void RegisterCopy(NiCloneContext& context, NiObject* copy) const;
  // The copy already made of this object in `context`, or a new one.
  NiObject* FindOrCreateCopy(NiCloneContext& context);
  // An independent copy of the object's whole graph, made by saving it
  // through a scene-file stream in memory and loading it back; the copy
  // comes with one use that the caller takes over (null on failure).
  NiObject* CopyThroughStream();
};

using NiObjectPtr = NiPointer<NiObject>;
