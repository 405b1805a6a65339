#pragma once
// The task-system library. It starts after the main library; the task
// system's own set-up and shutdown join it when the task system is built.
#include "engine/core/NiMainSDM.h"
#include "engine/core/NiSDMMacros.h"

NiDeclareSDM(NiFloodgate);
static NiFloodgateSDM NiFloodgateSDMObject;
