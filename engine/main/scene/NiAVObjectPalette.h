#pragma once
// Maps object names to scene objects below a scene root, so that
// animation and scripts can find their targets by name. The lookup and the
// adding of entries belong to the implementation.
#include "engine/main/object/NiObject.h"
#include "engine/main/scene/NiAVObject.h"

class NiAVObjectPalette : public NiObject {
  NiDeclareType

      public : NiAVObjectPalette() = default;
  ~NiAVObjectPalette() override = default;

  // The object entered under `name`, or null.
  virtual NiAVObject* GetAVObject(const char* name) = 0;
  // Enters (or replaces) the object under `name`.
  virtual void SetAVObject(const char* name, NiAVObject* object) = 0;

  void AddDebugStrings(NiDebugStringList* strings) const override;
};

using NiAVObjectPalettePtr = NiPointer<NiAVObjectPalette>;
