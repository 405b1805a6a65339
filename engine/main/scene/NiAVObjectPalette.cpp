#include "engine/main/scene/NiAVObjectPalette.h"

#include "engine/system/NiDebugStringList.h"

NiImplementType(NiAVObjectPalette, NiObject);

void NiAVObjectPalette::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiAVObjectPalette"));
}
