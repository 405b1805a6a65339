#pragma once
// The task system's own kernel, "NiNopKernel", which does nothing. The sync
// task that closes every workflow runs it. One instance exists while the
// task-system library is started.
#include "engine/floodgate/NiFloodgateKernel.h"

class NiNopKernel : public NiFloodgateKernel {
 public:
  NiNopKernel() : NiFloodgateKernel("NiNopKernel") {}
  void Execute(NiFloodgateBlock& block) override;

  // The library's instance; null outside the library's lifetime.
  static NiNopKernel* Get() { return ms_pkKernel; }
  static bool Create();
  static void Destroy();

 private:
  static NiNopKernel* ms_pkKernel;
};
