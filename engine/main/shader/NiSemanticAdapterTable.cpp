#include "engine/main/shader/NiSemanticAdapterTable.h"

#include "engine/main/shader/NiShader.h"
#include "engine/system/NiMemObject.h"

NiSemanticAdapterTable::NiSemanticAdapterTable() { m_kEntries.Reserve(kInitialCapacity); }

bool NiSemanticAdapterTable::SetEntry(std::uint32_t index, const Entry& entry) {
  if (index >= kMaxEntries) return false;
  return m_kEntries.SetAt(index, entry);
}

bool NiSemanticAdapterTable::CopyFrom(const NiSemanticAdapterTable& other) {
  return m_kEntries.CopyFrom(other.m_kEntries);
}

bool NiSemanticAdapterTable::Resolve(const NiShader* shader, const NiSemanticStreamQuery& object) {
  if (shader == nullptr) return false;
  CopyFrom(shader->GetSemanticAdapterTable());
  const std::uint32_t count = m_kEntries.GetSize();
  if (count == 0) return false;

  // Per entry: the index of its group leader (the first entry of its
  // semantic); per leader, the entries of its group and later the index
  // the group last received. On the stack while that fits in 1024 bytes.
  constexpr std::uint32_t kLocalEntries = 1024 / (2 * sizeof(std::uint16_t));
  std::uint16_t localWork[2 * kLocalEntries];
  std::uint16_t* work = localWork;
  if (count > kLocalEntries) {
    work = static_cast<std::uint16_t*>(NiRawAlloc(2 * sizeof(std::uint16_t) * count));
    if (work == nullptr) return false;
  }
  std::uint16_t* leader = work;
  std::uint16_t* groupValue = work + count;

  bool allAccepted = true;
  for (std::uint32_t i = 0; i < count; ++i) {
    const Entry& entry = m_kEntries.GetAt(i);
    leader[i] = static_cast<std::uint16_t>(i);
    groupValue[i] = 0;
    for (std::uint32_t j = 0; j < i; ++j) {
      if (leader[j] == j && m_kEntries.GetAt(j).m_kSemanticName == entry.m_kSemanticName) {
        leader[i] = static_cast<std::uint16_t>(j);
        break;
      }
    }
    ++groupValue[leader[i]];
    if (!object.HasSemanticStream(entry.m_kSemanticName, entry.m_ucSemanticIndex)) {
      allAccepted = false;
    }
  }

  bool reassigned = false;
  if (!allAccepted) {
    bool fits = true;
    for (std::uint32_t i = 0; i < count && fits; ++i) {
      if (leader[i] == i &&
          groupValue[i] > object.GetSemanticIndexCount(m_kEntries.GetAt(i).m_kSemanticName)) {
        fits = false;
      }
    }
    if (fits) {
      for (std::uint32_t i = 0; i < count; ++i) {
        Entry entry = m_kEntries.GetAt(i);
        const std::uint32_t first = leader[i] == i ? 0u : groupValue[leader[i]] + 1u;
        for (std::uint32_t index = first; index <= 0xFF; ++index) {
          if (object.HasSemanticStream(entry.m_kSemanticName, index)) {
            entry.m_ucSemanticIndex = static_cast<std::uint8_t>(index);
            groupValue[leader[i]] = static_cast<std::uint16_t>(index);
            m_kEntries.SetAt(i, entry);
            break;
          }
        }
      }
      reassigned = true;
    }
  }
  if (work != localWork) NiRawFree(work);
  return reassigned;
}
