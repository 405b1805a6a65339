#include "engine/core/NiPoint2.h"

#include "engine/core/NiObjectStream.h"

void NiPoint2::LoadBinary(NiObjectStream& stream) { stream.ReadFloats(&x, 2); }

void NiPoint2::SaveBinary(NiObjectStream& stream) const { stream.WriteFloats(&x, 2); }
