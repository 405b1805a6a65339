#include "engine/math/NiPoint2.h"

#include "engine/system/NiValueStream.h"

void NiPoint2::LoadBinary(NiValueStream& stream) { stream.ReadFloats(&x, 2); }

void NiPoint2::SaveBinary(NiValueStream& stream) const { stream.WriteFloats(&x, 2); }
