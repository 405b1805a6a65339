#include "engine/main/scene/NiShadowGeneratorHooks.h"

NiShadowGeneratorHooks* NiShadowGeneratorHooks::ms_pkHooks = nullptr;
