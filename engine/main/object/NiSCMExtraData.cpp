#include "engine/main/object/NiSCMExtraData.h"

#include "engine/system/NiMemObject.h"

NiImplementType(NiSCMExtraData, NiExtraData);

namespace {

std::uint64_t* NewArray(std::uint32_t capacity) {
  if (capacity == 0) return nullptr;
  return static_cast<std::uint64_t*>(NiRawAlloc(sizeof(std::uint64_t) * std::size_t{capacity}));
}

}  // namespace

NiSCMExtraData::NiSCMExtraData(const NiFixedString& name, std::uint32_t capacity1, std::uint32_t capacity2,
                               std::uint32_t capacity3)
    : m_uiCapacity1(capacity1), m_uiCapacity3(capacity3), m_uiCapacity2(capacity2) {
  SetName(name);
  m_puiArray1 = NewArray(capacity1);
  m_puiArray3 = NewArray(capacity3);
  m_puiArray2 = NewArray(capacity2);
  // A capacity whose array could not be had is none.
  if (m_puiArray1 == nullptr) m_uiCapacity1 = 0;
  if (m_puiArray3 == nullptr) m_uiCapacity3 = 0;
  if (m_puiArray2 == nullptr) m_uiCapacity2 = 0;
}

NiSCMExtraData::~NiSCMExtraData() {
  NiRawFree(m_puiArray1);
  NiRawFree(m_puiArray3);
  NiRawFree(m_puiArray2);
}

std::uint64_t* NiSCMExtraData::GetEntries(std::uint32_t array) const {
  switch (array) {
    case 1:
      return m_puiArray1;
    case 2:
      return m_puiArray2;
    case 3:
      return m_puiArray3;
    default:
      return nullptr;
  }
}

std::uint32_t NiSCMExtraData::GetCapacity(std::uint32_t array) const {
  switch (array) {
    case 1:
      return m_uiCapacity1;
    case 2:
      return m_uiCapacity2;
    case 3:
      return m_uiCapacity3;
    default:
      return 0;
  }
}

std::uint32_t NiSCMExtraData::GetUsed(std::uint32_t array) const {
  switch (array) {
    case 1:
      return m_uiUsed1;
    case 2:
      return m_uiUsed2;
    case 3:
      return m_uiUsed3;
    default:
      return 0;
  }
}

void NiSCMExtraData::SetUsed(std::uint32_t array, std::uint32_t used) {
  if (used > GetCapacity(array)) used = GetCapacity(array);
  switch (array) {
    case 1:
      m_uiUsed1 = used;
      break;
    case 2:
      m_uiUsed2 = used;
      break;
    case 3:
      m_uiUsed3 = used;
      break;
    default:
      break;
  }
}
