#include "engine/core/NiUpdateProcess.h"

NiPointer<NiUpdateProcess> NiUpdateProcess::ms_spDefault;
