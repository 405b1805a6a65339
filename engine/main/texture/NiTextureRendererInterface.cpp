#include "engine/core/NiTextureRendererInterface.h"

NiTextureRendererInterface* NiTextureRendererInterface::ms_pkCurrent = nullptr;
