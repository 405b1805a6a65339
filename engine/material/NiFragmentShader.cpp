#include "engine/material/NiFragmentShader.h"

NiImplementType(NiFragmentShader, NiShader);
