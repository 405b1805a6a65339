#include "engine/main/scene/NiLODData.h"

NiImplementType(NiLODData, NiObject);
