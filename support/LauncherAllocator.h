#pragma once
// The launcher's allocator start-up: one NkStdAllocator in two process-wide
// cells, the owning cell and the current-allocator cell through which every
// user of the allocator reaches it. Nothing else of the kit is started.
#include "support/NkAllocator.h"

// Creates the allocator, fills both cells and initialises it; false when an
// allocator is installed already.
bool InstallStdAllocator();
// Shuts the current allocator down, deletes it and clears both cells.
void RemoveStdAllocator();
// The current allocator, or null outside the installed span.
NkAllocator* CurrentStdAllocator();
