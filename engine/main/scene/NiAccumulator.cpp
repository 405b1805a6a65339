#include "engine/core/NiAccumulator.h"

NiImplementType(NiAccumulator, NiObject);
