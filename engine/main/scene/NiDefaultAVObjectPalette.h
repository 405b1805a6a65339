#pragma once
// The hashed object palette: names (interned texts) to scene objects, and
// the scene root the names were collected under. Neither the objects nor
// the root are held; the palette is streamed with its scene and re-aimed
// at the copies when a scene is cloned.
#include <cstdint>

#include "engine/main/scene/NiAVObjectPalette.h"
#include "engine/system/NiTPointerMap.h"

class NiDefaultAVObjectPalette : public NiAVObjectPalette {
  NiDeclareType

      public :
      // Entries are hashed by their interned name handle.
      using Map = NiTPointerMap<const char*, NiAVObject*>;

  explicit NiDefaultAVObjectPalette(NiAVObject* scene = nullptr);
  ~NiDefaultAVObjectPalette() override;

  // The entered object; otherwise the object of that name below the scene
  // root, which is then entered (misses are not). Null and empty names are
  // not entered; a null object removes the entry.
  NiAVObject* GetAVObject(const char* name) override;
  void SetAVObject(const char* name, NiAVObject* object) override;
  void RemoveAllObjects();

  NiAVObject* GetScene() const { return m_pkScene; }
  void SetScene(NiAVObject* scene) { m_pkScene = scene; }
  std::uint32_t GetCount() const { return m_kHash.GetCount(); }
  // Calls visit(name, object) for every entry.
  template <typename Visit>
  void ForEach(Visit visit) const {
    m_kHash.ForEach(visit);
  }

  // A new, empty palette recorded as this one's copy; FixUpCopy fills it.
  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  // Drops the root and the entries that the loaded file does not keep
  // alive (objects neither top-level nor below a top-level object).
  void AfterLinks(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // The same number of entries and every name of this palette in the
  // other (the objects are not compared).
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  // The copy's root and entries: the copies of this palette's root and
  // objects, where they were copied in the same operation.
  void FixUpCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 protected:
  void ReleaseLoadNames();

  Map m_kHash;
  NiAVObject* m_pkScene = nullptr;
  // Names read by LoadBinary until their objects are linked.
  char** m_ppcLoadNames = nullptr;
  std::uint32_t m_uiLoadNameCount = 0;
};

using NiDefaultAVObjectPalettePtr = NiPointer<NiDefaultAVObjectPalette>;
