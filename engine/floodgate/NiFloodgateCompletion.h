#pragma once
// A node of the manager's lock-free lists: a worker that ran a workflow's
// sync job hands the workflow to the submit thread in one of these through
// the completed list; the submit thread puts the node back on the free-node
// list.
#include <cstdint>

class NiFloodgateWorkflow;

struct NiFloodgateCompletion {
  NiFloodgateCompletion* m_pkNext = nullptr;
  std::uint32_t m_uiSpare = 0;
  NiFloodgateWorkflow* m_pkWorkflow = nullptr;
};
