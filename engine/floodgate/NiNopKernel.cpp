#include "engine/floodgate/NiNopKernel.h"

NiNopKernel* NiNopKernel::ms_pkKernel = nullptr;

void NiNopKernel::Execute(NiFloodgateBlock&) {}

bool NiNopKernel::Create() {
  if (ms_pkKernel == nullptr) ms_pkKernel = new NiNopKernel;
  return ms_pkKernel != nullptr;
}

void NiNopKernel::Destroy() {
  delete ms_pkKernel;
  ms_pkKernel = nullptr;
}
