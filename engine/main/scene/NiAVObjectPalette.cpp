#include "engine/core/scene/NiAVObjectPalette.h"

#include "engine/core/NiDebugStringList.h"

NiImplementType(NiAVObjectPalette, NiObject);

void NiAVObjectPalette::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiAVObjectPalette"));
}
