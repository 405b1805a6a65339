#pragma once
// Class-type records. Every class of the engine and of the 3D layer that
// takes part in run-time type identification holds one static record with
// its class name and the record of its parent class; the records form the
// class trees. A class's identity is the address of its record, so kind
// tests walk parent links and compare addresses, never names. Records are
// constant data: they are complete before any code runs, whatever order
// their files are initialised in.
#include <cstddef>
#include <cstdint>

class NiTypeRecord {
 public:
  constexpr NiTypeRecord(const char* name, const NiTypeRecord* parent) : m_pcName(name), m_pkParent(parent) {}
  NiTypeRecord(const NiTypeRecord&) = delete;
  NiTypeRecord& operator=(const NiTypeRecord&) = delete;

  const char* GetName() const { return m_pcName; }
  const NiTypeRecord* GetParent() const { return m_pkParent; }

  // True when this record is `kind` or descends from it.
  bool IsKindOf(const NiTypeRecord& kind) const {
    for (const NiTypeRecord* record = this; record != nullptr; record = record->m_pkParent) {
      if (record == &kind) return true;
    }
    return false;
  }

  // Bounded copy of the name into `buffer`; false (and an empty text) when
  // the record has no name or there is no buffer.
  bool CopyName(char* buffer, std::uint32_t size) const;

 private:
  const char* m_pcName;
  const NiTypeRecord* m_pkParent;
};

// Kind tests for any class that reports its record through GetTypeRecord()
// (the NiObject tree and the other roots alike). All accept null objects.
template <typename T>
bool IsKindOf(const NiTypeRecord& kind, const T* object) {
  return object != nullptr && object->GetTypeRecord()->IsKindOf(kind);
}

template <typename T>
bool NiIsExactKindOf(const NiTypeRecord& kind, const T* object) {
  return object != nullptr && object->GetTypeRecord() == &kind;
}

template <typename T>
T* NiDynamicCast(const NiTypeRecord& kind, T* object) {
  return IsKindOf(kind, object) ? object : nullptr;
}

// The down-cast to a class: `NiDynamicCast<NiNode>(object)` yields the
// object as an NiNode when it is one (or of a class derived from it).
template <typename Target, typename T>
Target* NiDynamicCast(T* object) {
  return IsKindOf(Target::ms_kTypeRecord, object) ? static_cast<Target*>(object) : nullptr;
}

template <typename Target, typename T>
const Target* NiDynamicCast(const T* object) {
  return IsKindOf(Target::ms_kTypeRecord, object) ? static_cast<const Target*>(object) : nullptr;
}

// Declarations inside a class of the tree. A root class declares its record
// operation virtual; every class overrides it.
#define NiDeclareRootType                                                       \
 public:                                                                        \
  static const NiTypeRecord ms_kTypeRecord;                                     \
  virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; } \
                                                                                \
 private:

#define NiDeclareType                                                            \
 public:                                                                         \
  static const NiTypeRecord ms_kTypeRecord;                                      \
  const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; } \
                                                                                 \
 private:

// Definitions in the class's own source file.
#define NiImplementRootType(classname) \
  constinit const NiTypeRecord classname::ms_kTypeRecord(#classname, nullptr)
#define NiImplementType(classname, parentname) \
  constinit const NiTypeRecord classname::ms_kTypeRecord(#classname, &parentname::ms_kTypeRecord)
// For nested classes, whose record carries the qualified name.
#define NiImplementNamedType(classname, name, parentname) \
  constinit const NiTypeRecord classname::ms_kTypeRecord(name, &parentname::ms_kTypeRecord)
#define NiImplementNamedRootType(classname, name) \
  constinit const NiTypeRecord classname::ms_kTypeRecord(name, nullptr)
