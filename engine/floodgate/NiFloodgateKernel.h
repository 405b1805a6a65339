#pragma once
// A routine over elements. A task applies its kernel to every block of its
// element range; on the worker pool, blocks of one task run on several
// threads at once, so Execute must touch only the ranges of its block (and
// read-only shared state). The kernel belongs to its creator and must
// outlive every task that names it.
#include "engine/system/NiMemObject.h"

class NiFloodgateBlock;

class NiFloodgateKernel : public NiMemObject {
 public:
  // `name` is kept, not copied: a text that lives as long as the kernel.
  explicit NiFloodgateKernel(const char* name) : m_pcName(name) {}
  virtual ~NiFloodgateKernel() = default;
  NiFloodgateKernel(const NiFloodgateKernel&) = delete;
  NiFloodgateKernel& operator=(const NiFloodgateKernel&) = delete;

  virtual void Execute(NiFloodgateBlock& block) = 0;

  const char* GetName() const { return m_pcName; }

 private:
  const char* m_pcName;
};
