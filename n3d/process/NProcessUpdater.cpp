#include "n3d/process/NProcessUpdater.h"

void NProcessUpdater::Update(float time, bool /*frameSkipped*/) { Execute(time); }

void NProcessUpdater::OnExecuted(std::int64_t /*spentTicks*/) {}
