#include "engine/main/shader/NiShaderNameList.h"

#include "engine/main/shader/NiShaderStreamText.h"

bool NiShaderNameList::CopyFrom(const NiShaderNameList& other) {
  if (&other == this) return true;
  m_bFlag = other.m_bFlag;
  return m_kNames.CopyFrom(other.m_kNames);
}

bool NiShaderNameList::Load(NiByteStream& stream) {
  RemoveAll();
  std::uint32_t count = 0;
  if (!stream.ReadValue(count)) return false;
  // Names are added as they arrive (the array doubling meanwhile): a
  // damaged count ends at the end of the data.
  const std::uint32_t growStep = m_kNames.GetGrowStep();
  m_kNames.SetGrowStep(0);
  bool good = true;
  for (std::uint32_t i = 0; i < count && good; ++i) {
    NiFixedString name;
    good = NiShaderStreamText::Read(stream, name, kMaxNameLength) && m_kNames.Add(name) >= 0;
  }
  m_kNames.SetGrowStep(growStep);
  std::uint8_t flag = 0;
  if (!good || !stream.ReadValue(flag)) return false;
  m_bFlag = flag != 0;
  return true;
}

bool NiShaderNameList::Save(NiByteStream& stream) const {
  if (!stream.WriteValue(m_kNames.GetSize())) return false;
  for (std::uint32_t i = 0; i < m_kNames.GetSize(); ++i) {
    if (m_kNames.GetAt(i).GetLength() > kMaxNameLength) return false;
    if (!NiShaderStreamText::Write(stream, m_kNames.GetAt(i))) return false;
  }
  return stream.WriteValue(static_cast<std::uint8_t>(m_bFlag ? 1 : 0));
}

bool NiShaderNameList::IsEqual(const NiShaderNameList& other) const {
  if (m_bFlag != other.m_bFlag || m_kNames.GetSize() != other.m_kNames.GetSize()) return false;
  for (std::uint32_t i = 0; i < m_kNames.GetSize(); ++i) {
    if (!(m_kNames.GetAt(i) == other.m_kNames.GetAt(i))) return false;
  }
  return true;
}
