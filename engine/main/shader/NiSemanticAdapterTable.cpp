#include "engine/main/shader/NiSemanticAdapterTable.h"

#include "engine/main/shader/NiShader.h"
#include "engine/system/NiMemObject.h"

NiSemanticAdapterTable::NiSemanticAdapterTable() { m_kEntries.Reserve(kInitialCapacity); }

bool NiSemanticAdapterTable::SetEntry(std::uint32_t index, const Entry& entry) {
  if (index >= kMaxEntries) return false;
  return m_kEntries.SetAt(index, entry);
}

bool NiSemanticAdapterTable::CopyFrom(const NiSemanticAdapterTable& other) {
  if (&other == this) return true;
  if (!ResetEntries(other.m_kEntries.GetCapacity())) return false;
  for (std::uint32_t i = 0; i < other.m_kEntries.GetSize(); ++i) {
    if (!m_kEntries.SetAt(i, other.m_kEntries.GetAt(i))) return false;
  }
  m_uiFilledCount = other.m_uiFilledCount;
  return true;
}

bool NiSemanticAdapterTable::ResetEntries(std::uint32_t capacity) {
  m_uiFilledCount = 0;
  if (!m_kEntries.SetCapacity(0)) return false;
  return capacity == 0 || m_kEntries.SetCapacity(capacity);
}

bool NiSemanticAdapterTable::SetGenericSemantic(std::uint32_t slot, const NiFixedString& name,
                                                std::uint8_t index) {
  if (slot >= m_kEntries.GetCapacity()) return false;
  Entry entry = m_kEntries.GetAt(slot);
  if (entry.m_kSemanticName.GetLength() == 0 && name.GetLength() != 0) ++m_uiFilledCount;
  entry.m_kSemanticName = name;
  entry.m_ucSemanticIndex = index;
  return m_kEntries.SetAt(slot, entry);
}

bool NiSemanticAdapterTable::SetRendererSemantic(std::uint32_t slot, const NiFixedString& name,
                                                 std::uint8_t index) {
  if (slot >= m_kEntries.GetCapacity()) return false;
  Entry entry = m_kEntries.GetAt(slot);
  entry.m_kRendererName = name;
  entry.m_ucRendererIndex = index;
  return m_kEntries.SetAt(slot, entry);
}

bool NiSemanticAdapterTable::SetComponentCount(std::uint32_t slot, std::uint8_t count) {
  if (slot >= m_kEntries.GetCapacity()) return false;
  Entry entry = m_kEntries.GetAt(slot);
  entry.m_ucComponentCount = count;
  return m_kEntries.SetAt(slot, entry);
}

bool NiSemanticAdapterTable::SetSharedPosition(std::uint32_t slot, std::uint8_t position) {
  if (slot >= m_kEntries.GetCapacity()) return false;
  Entry entry = m_kEntries.GetAt(slot);
  entry.m_ucSharedPosition = position;
  return m_kEntries.SetAt(slot, entry);
}

std::uint32_t NiSemanticAdapterTable::FindFreeEntry() {
  const std::uint32_t size = m_kEntries.GetSize();
  if (m_uiFilledCount > 0 && m_uiFilledCount < size) {
    for (std::uint32_t i = size; i-- > 0;) {
      if (m_kEntries.GetAt(i).m_kSemanticName.GetLength() != 0) {
        if (i + 1 < size) return i + 1;
        break;
      }
    }
  }
  if (m_uiFilledCount == 0 && size > 0) return 0;
  const std::uint32_t slot = size;
  if (slot >= m_kEntries.GetCapacity()) {
    m_kEntries.SetCapacity(m_kEntries.GetCapacity() +
                           (m_kEntries.GetGrowStep() != 0 ? m_kEntries.GetGrowStep() : 1));
  }
  // The empty entry written at the slot moves the high-water mark past it.
  m_kEntries.SetAt(slot, Entry{});
  return slot;
}

std::uint8_t NiSemanticAdapterTable::GetComponentCountOfType(std::uint32_t dataType) {
  static constexpr std::uint8_t kCounts[] = {1, 2, 3, 4, 4, 4, 2, 4, 4, 2, 4, 2, 4, 3, 3, 2, 4};
  return dataType < sizeof(kCounts) ? kCounts[dataType] : 0;
}

namespace {

// The generic semantic of a vertex-input parameter.
const char* GenericSemantic(std::uint32_t parameter, bool bonePalette, std::uint8_t& index) {
  index = 0;
  if ((parameter & 0x80000000u) != 0) {
    index = static_cast<std::uint8_t>(parameter & 0x7FFFFFFFu);
    return "DATASTREAM";
  }
  if (parameter <= 7) {
    index = static_cast<std::uint8_t>(parameter);
    return bonePalette ? "POSITION_BP" : "POSITION";
  }
  if (parameter == 8) return "BLENDWEIGHT";
  if (parameter == 9) return "BLENDINDICES";
  if (parameter == 10) return bonePalette ? "NORMAL_BP" : "NORMAL";
  if (parameter == 11) return "COLOR";
  if (parameter >= 12 && parameter <= 19) {
    index = static_cast<std::uint8_t>(parameter - 12);
    return "TEXCOORD";
  }
  if (parameter == 20) return bonePalette ? "TANGENT_BP" : "TANGENT";
  if (parameter == 21) return bonePalette ? "BINORMAL_BP" : "BINORMAL";
  if (parameter >= 24 && parameter <= 26) {
    index = static_cast<std::uint8_t>(parameter - 24);
    return "INSTANCETRANSFORMS";
  }
  return nullptr;
}

constexpr std::uint32_t kBlendWeightParameter = 8;
constexpr std::uint32_t kMinEntryBytes = 12;
constexpr std::uint32_t kStackString = 1024;

bool WriteString(NiByteStream& stream, const NiFixedString& text) {
  const std::uint32_t length = text.GetLength();
  if (!stream.WriteValue(length)) return false;
  return length == 0 || stream.Write(text.GetText(), length) == length;
}

// A counted string within `bytesLeft`, which it lowers.
bool ReadString(NiByteStream& stream, std::uint32_t& bytesLeft, NiFixedString& text) {
  std::uint32_t length = 0;
  if (bytesLeft < 4 || !stream.ReadValue(length)) return false;
  bytesLeft -= 4;
  if (length > bytesLeft) return false;
  if (length == 0) {
    text = NiFixedString();
    return true;
  }
  char local[kStackString];
  char* buffer = length < kStackString ? local : static_cast<char*>(NiRawAlloc(length + 1));
  if (buffer == nullptr) return false;
  const bool read = stream.Read(buffer, length) == length;
  buffer[read ? length : 0] = '\0';
  if (read) text = NiFixedString(buffer);
  if (buffer != local) NiRawFree(buffer);
  bytesLeft -= length;
  return read;
}

}  // namespace

bool NiSemanticAdapterTable::BuildFromRegisterEntries(const RegisterEntry* entries, std::uint32_t count) {
  std::uint32_t inputs = 0;
  bool bonePalette = false;
  if (entries != nullptr) {
    while (inputs < count && entries[inputs].m_iSemanticIndex != -1) {
      if (entries[inputs].m_uiValue1 == kBlendWeightParameter) bonePalette = true;
      ++inputs;
    }
  }
  if (!ResetEntries(inputs)) return false;
  for (std::uint32_t i = 0; i < inputs; ++i) {
    const RegisterEntry& input = entries[i];
    std::uint8_t index = 0;
    const char* generic = GenericSemantic(input.m_uiValue1, bonePalette, index);
    SetGenericSemantic(i, NiFixedString(generic), index);
    SetRendererSemantic(i, input.m_kSemanticName, static_cast<std::uint8_t>(input.m_iSemanticIndex & 0xFF));
    SetComponentCount(i, GetComponentCountOfType(input.m_uiValue2));
    SetSharedPosition(i, 0);
  }
  return true;
}

bool NiSemanticAdapterTable::SaveBinary(NiByteStream& stream) const {
  const std::uint32_t count = m_kEntries.GetCapacity();
  if (!stream.WriteValue(count)) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    const Entry& entry = m_kEntries.GetAt(i);
    if (!WriteString(stream, entry.m_kSemanticName) || !WriteString(stream, entry.m_kRendererName))
      return false;
    const std::uint8_t bytes[4] = {entry.m_ucSemanticIndex, entry.m_ucRendererIndex, entry.m_ucComponentCount,
                                   entry.m_ucSharedPosition};
    if (stream.Write(bytes, 4) != 4) return false;
  }
  return true;
}

bool NiSemanticAdapterTable::LoadBinary(NiByteStream& stream, std::uint32_t bytesLeft) {
  std::uint32_t count = 0;
  if (bytesLeft < 4 || !stream.ReadValue(count)) {
    ResetEntries(0);
    return false;
  }
  bytesLeft -= 4;
  if (count > bytesLeft / kMinEntryBytes || count > kMaxEntries) {
    ResetEntries(0);
    return false;
  }
  if (!ResetEntries(count)) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    Entry entry;
    std::uint8_t bytes[4] = {};
    if (!ReadString(stream, bytesLeft, entry.m_kSemanticName) ||
        !ReadString(stream, bytesLeft, entry.m_kRendererName) || bytesLeft < 4 ||
        stream.Read(bytes, 4) != 4) {
      ResetEntries(0);
      return false;
    }
    bytesLeft -= 4;
    entry.m_ucSemanticIndex = bytes[0];
    entry.m_ucRendererIndex = bytes[1];
    entry.m_ucComponentCount = bytes[2];
    entry.m_ucSharedPosition = bytes[3];
    if (entry.m_kSemanticName.GetLength() != 0) ++m_uiFilledCount;
    m_kEntries.SetAt(i, entry);
  }
  return true;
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
