#pragma once
// The engine is started once for the whole test program (default options:
// NiInit's own pooled allocator). Tests that need another allocator restart
// it through RestartEngine.
#include <string>
#include <vector>

#include "engine/main/init/NiInitOptions.h"

namespace enginetest {

// Shuts the engine down and starts it again with `options` (null: NiInit's
// defaults).
void RestartEngine(const NiInitOptions* options);

// Names of the libraries the test libraries recorded, in call order.
std::vector<std::string>& InitCalls();
std::vector<std::string>& ShutdownCalls();

}  // namespace enginetest
