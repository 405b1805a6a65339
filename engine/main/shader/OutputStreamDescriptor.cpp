#include "engine/main/shader/OutputStreamDescriptor.h"

#include "engine/main/shader/NiShaderStreamText.h"

bool OutputStreamDescriptor::operator==(const OutputStreamDescriptor& other) const {
  if (!(m_kName == other.m_kName) || m_uiMaxVertexCount != other.m_uiMaxVertexCount ||
      m_uiPrimitiveType != other.m_uiPrimitiveType ||
      m_kVertexFormat.GetSize() != other.m_kVertexFormat.GetSize()) {
    return false;
  }
  for (std::uint32_t i = 0; i < m_kVertexFormat.GetSize(); ++i) {
    if (!(m_kVertexFormat.GetAt(i) == other.m_kVertexFormat.GetAt(i))) return false;
  }
  return true;
}

void OutputStreamDescriptor::CopyFrom(const OutputStreamDescriptor& other) {
  if (&other == this) return;
  m_kName = other.m_kName;
  m_uiMaxVertexCount = other.m_uiMaxVertexCount;
  m_uiPrimitiveType = other.m_uiPrimitiveType;
  m_kVertexFormat.CopyFrom(other.m_kVertexFormat);
}

bool OutputStreamDescriptor::Read(NiByteStream& stream) {
  std::uint32_t count = 0;
  if (!NiShaderStreamText::Read(stream, m_kName) || !stream.ReadValue(m_uiMaxVertexCount) ||
      !stream.ReadValue(m_uiPrimitiveType) || !stream.ReadValue(count)) {
    return false;
  }
  m_kVertexFormat.RemoveAll();
  // Components are added as they arrive (the array doubling meanwhile): a
  // damaged count ends at the end of the data instead of reserving room.
  const std::uint32_t growStep = m_kVertexFormat.GetGrowStep();
  m_kVertexFormat.SetGrowStep(0);
  bool good = true;
  for (std::uint32_t i = 0; i < count && good; ++i) {
    VertexFormatEntry entry;
    good = NiShaderStreamText::Read(stream, entry.m_kSemanticName) &&
           stream.ReadValue(entry.m_iSemanticIndex) && stream.ReadValue(entry.m_iComponentCount) &&
           stream.ReadValue(entry.m_iDataType) && m_kVertexFormat.SetAt(i, entry);
  }
  m_kVertexFormat.SetGrowStep(growStep);
  return good;
}

bool OutputStreamDescriptor::Write(NiByteStream& stream) const {
  if (!NiShaderStreamText::Write(stream, m_kName) || !stream.WriteValue(m_uiMaxVertexCount) ||
      !stream.WriteValue(m_uiPrimitiveType) || !stream.WriteValue(m_kVertexFormat.GetSize())) {
    return false;
  }
  for (std::uint32_t i = 0; i < m_kVertexFormat.GetSize(); ++i) {
    const VertexFormatEntry& entry = m_kVertexFormat.GetAt(i);
    if (!NiShaderStreamText::Write(stream, entry.m_kSemanticName) ||
        !stream.WriteValue(entry.m_iSemanticIndex) || !stream.WriteValue(entry.m_iComponentCount) ||
        !stream.WriteValue(entry.m_iDataType)) {
      return false;
    }
  }
  return true;
}
