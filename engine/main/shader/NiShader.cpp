#include "engine/main/shader/NiShader.h"

#include "engine/main/shader/NiShaderSystem.h"

NiImplementRootType(NiShader);

std::uint32_t NiShader::FillSemanticInputs(const SemanticGroup* groups, std::uint32_t groupCount,
                                           SemanticInput (&table)[kSemanticTableSize]) {
  for (SemanticInput& input : table) input = SemanticInput();
  std::uint32_t filled = 0;
  if (groups == nullptr || groupCount == 0) {
    table[0].m_uiValue2 = 2;
    table[0].m_kSemanticName = NiShaderSystem::GetInputSemantic(0);
    filled = 1;
  } else {
    for (std::uint32_t group = 0; group < groupCount && filled < kMaxSemanticInputs; ++group) {
      const SemanticGroup& source = groups[group];
      if (source.m_pkInputs == nullptr) continue;
      for (std::uint32_t i = 0; i < source.m_uiInputCount && filled < kMaxSemanticInputs; ++i) {
        table[filled] = source.m_pkInputs[i];
        table[filled].m_uiGroup = group;
        ++filled;
      }
    }
  }
  table[filled].m_iSemanticIndex = -1;
  return filled;
}

bool NiShader::SetSemanticAdapterTable(const SemanticGroup* groups, std::uint32_t groupCount) {
  SemanticInput table[kSemanticTableSize];
  const std::uint32_t filled = FillSemanticInputs(groups, groupCount, table);
  NiSemanticAdapterTable result;
  for (std::uint32_t i = 0; i < filled; ++i) {
    NiSemanticAdapterTable::Entry entry;
    entry.m_kSemanticName = table[i].m_kSemanticName;
    entry.m_uiValue = table[i].m_uiValue2;
    entry.m_ucSemanticIndex = static_cast<std::uint8_t>(table[i].m_iSemanticIndex);
    if (!result.SetEntry(i, entry)) return false;
  }
  return m_kSemanticTable.CopyFrom(result);
}

bool NiShader::SetDescriptor(std::uint16_t index, const OutputStreamDescriptor& descriptor) {
  if (index >= m_kDescriptors.GetCapacity()) return false;
  return m_kDescriptors.SetAt(index, descriptor);
}

const OutputStreamDescriptor* NiShader::GetDescriptor(std::uint16_t index) const {
  return index < m_kDescriptors.GetSize() ? &m_kDescriptors.GetAt(index) : nullptr;
}

const OutputStreamDescriptor* NiShader::FindDescriptor(const NiFixedString& name) const {
  for (std::uint32_t i = 0; i < m_kDescriptors.GetSize(); ++i) {
    if (m_kDescriptors.GetAt(i).GetName() == name) return &m_kDescriptors.GetAt(i);
  }
  return nullptr;
}
