#include "engine/animation/NiBoolData.h"

NiImplementType(NiBoolData, NiObject);

NiObject* NiBoolData::CreateObject(const char**, std::uint32_t) { return new NiBoolData; }

bool NiBoolData::TypeIsStored(const NiObjectStream& stream) const {
  return stream.GetFileVersion() >= NiObjectStream::MakeVersion(10, 1, 0, 104);
}
