#include "engine/animation/NiInterpolator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiInterpolator, NiObject);

bool NiInterpolator::Update(float, NiObjectNET*, NiQuatTransform&) { return false; }
bool NiInterpolator::Update(float, NiObjectNET*, NiColorA&) { return false; }
bool NiInterpolator::Update(float, NiObjectNET*, NiPoint3&) { return false; }
bool NiInterpolator::Update(float, NiObjectNET*, NiQuaternion&) { return false; }
bool NiInterpolator::Update(float, NiObjectNET*, float&) { return false; }
bool NiInterpolator::Update(float, NiObjectNET*, bool&) { return false; }

void NiInterpolator::GetActiveTimeRange(float& begin, float& end) const {
  begin = 0.0f;
  end = 0.0f;
}

NiInterpolator* NiInterpolator::GetSequenceInterpolator(float, float) {
  return static_cast<NiInterpolator*>(Clone());
}

void NiInterpolator::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  if (stream.GetFileVersion() == NiObjectStream::MakeVersion(20, 5, 0, 1)) {
    for (int i = 0; i < 4; ++i) {
      std::uint8_t ignored = 0;
      stream.ReadValue(ignored);
    }
  }
}

void NiInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiInterpolator"));
}
