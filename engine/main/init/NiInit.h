#pragma once
// Engine start-up and shutdown.
#include "engine/main/init/NiInitOptions.h"

// Installs the options' allocator as the engine allocator, creates the
// processor description and initialises every registered engine library in
// dependency order. Null options: NiInit makes default ones (a pooled
// allocator of its own) and destroys them at shutdown; otherwise the options
// stay the caller's and must outlive the engine. False when no allocator can
// be installed (the engine is then not started).
bool NiInit(const NiInitOptions* options = nullptr);

// Shuts the initialised libraries down in the reverse order, then takes the
// allocator down. Call it after the last engine object is gone.
void NiShutdown();
