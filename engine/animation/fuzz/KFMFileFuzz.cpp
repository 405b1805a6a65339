// .kfm loading under arbitrary bytes, both forms: what loads is asked for
// its paths, sequence ids, transitions, chains and groups as an actor
// would use them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/animation/NiKFMTool.h"
#include "engine/main/init/NiInit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = NiInit(nullptr);
  if (!started) return 0;
  NiKFMToolPtr tool = new NiKFMTool;
  if (tool->LoadFromMemory(data, size, "C:\\actors\\fuzz.kfm") != NiKFMTool::KFM_SUCCESS) return 0;
  tool->GetFullModelPath();
  const std::vector<std::uint32_t> ids = tool->GetSequenceIDs();
  for (std::uint32_t source : ids) {
    tool->GetFullSequenceFilename(source);
    for (std::uint32_t dest : ids) {
      bool valid = false;
      tool->IsValidTransition(source, dest, valid);
      const NiKFMTool::Transition* transition = tool->GetTransition(source, dest);
      if (transition == nullptr) continue;
      for (const NiKFMTool::ChainInfo& info : transition->m_kChainInfo)
        tool->GetFullSequenceFilename(info.m_uiSequenceID);
      if (transition->m_eType == NiKFMTool::TYPE_CHAIN) tool->AddChainInfo(source, dest, source, -1.0f);
    }
  }
  return 0;
}
