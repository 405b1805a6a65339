#include "engine/main/scene/NiUpdateProcess.h"

NiPointer<NiUpdateProcess> NiUpdateProcess::ms_spDefault;
