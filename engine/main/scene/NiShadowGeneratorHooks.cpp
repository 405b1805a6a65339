#include "engine/core/scene/NiShadowGeneratorHooks.h"

NiShadowGeneratorHooks* NiShadowGeneratorHooks::ms_pkHooks = nullptr;
