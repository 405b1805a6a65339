#include "engine/core/NiLODData.h"

NiImplementType(NiLODData, NiObject);
