#include "engine/main/object/NiCloneContext.h"

std::uint32_t NiCloneContext::ms_eDefaultNameMode = NiCloneContext::NAME_NONE;
char NiCloneContext::ms_cDefaultAppendChar = '$';

NiCloneContext::NiCloneContext(std::uint32_t buckets)
    : m_kCopies(buckets),
      m_kProcessed(buckets),
      m_eNameMode(ms_eDefaultNameMode),
      m_cAppendChar(ms_cDefaultAppendChar) {}
