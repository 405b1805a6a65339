#pragma once
// The task-system library. It starts after the main library: its set-up
// creates the task system's pools and its manager and starts the worker
// threads as the engine's start options ask; its shutdown stops the threads
// and frees the pools.
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"

NiDeclareSDM(NiFloodgate);
static NiFloodgateSDM NiFloodgateSDMObject;
