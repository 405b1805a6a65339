#pragma once
// One stream a mesh modifier needs: semantic and index, the sharing mode,
// the stream id (requirements of one set with the same id are served by one
// data stream), usage, access mask and the accepted formats, the first
// being the preferred one.
#include <cstdint>
#include <vector>

#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiMeshStreamRequirement : public NiRefObject {
 public:
  NiMeshStreamRequirement(const NiFixedString& semantic, std::uint32_t semanticIndex, std::uint32_t mode,
                          std::uint32_t streamId, std::uint32_t usage, std::uint8_t access,
                          std::uint32_t format)
      : m_kSemantic(semantic),
        m_uiSemanticIndex(semanticIndex),
        m_uiUsage(usage),
        m_ucAccess(access),
        m_uiMode(mode),
        m_uiStreamId(streamId) {
    m_kFormats.push_back(format);
  }

  void AddFormat(std::uint32_t format) { m_kFormats.push_back(format); }
  void SetFormats(const std::vector<std::uint32_t>& formats) { m_kFormats = formats; }

  NiFixedString m_kSemantic;
  std::uint32_t m_uiSemanticIndex;
  std::uint32_t m_uiUsage;
  std::uint8_t m_ucAccess;
  std::vector<std::uint32_t> m_kFormats;
  std::uint32_t m_uiMode;
  std::uint32_t m_uiStreamId;
};

using NiMeshStreamRequirementPtr = NiPointer<NiMeshStreamRequirement>;
