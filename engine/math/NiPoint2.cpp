#include "engine/math/NiPoint2.h"

#include "engine/main/object/NiObjectStream.h"

void NiPoint2::LoadBinary(NiObjectStream& stream) { stream.ReadFloats(&x, 2); }

void NiPoint2::SaveBinary(NiObjectStream& stream) const { stream.WriteFloats(&x, 2); }
