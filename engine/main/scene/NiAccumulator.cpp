#include "engine/main/scene/NiAccumulator.h"

NiImplementType(NiAccumulator, NiObject);
