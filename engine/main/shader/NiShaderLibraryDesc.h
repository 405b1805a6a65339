#pragma once
// The description of one shader library: its requirements and the
// descriptions of the shaders it holds.
#include <cstdint>

#include "engine/main/shader/NiShaderRequirementDesc.h"

class NiShaderLibraryDesc : public NiShaderRequirementDesc {
 public:
  NiShaderLibraryDesc() = default;
  ~NiShaderLibraryDesc() override;

  // Appends the description (one more use); false for null.
  bool AddShaderDesc(NiShaderDescBase* desc);
  std::uint16_t GetShaderDescCount() const { return m_usCount; }
  NiShaderDescBase* GetShaderDescAt(std::uint16_t index) const {
    return index < m_usCount ? m_ppkDescs[index] : nullptr;
  }

 private:
  NiShaderDescBase** m_ppkDescs = nullptr;
  std::uint16_t m_usCount = 0;
};
