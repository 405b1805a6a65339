#include "engine/core/shader/NiRenderListProcessor.h"

NiImplementRootType(NiRenderListProcessor);
