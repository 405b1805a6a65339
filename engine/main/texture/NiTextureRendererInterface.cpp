#include "engine/main/texture/NiTextureRendererInterface.h"

NiTextureRendererInterface* NiTextureRendererInterface::ms_pkCurrent = nullptr;
