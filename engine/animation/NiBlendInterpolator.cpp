#include "engine/animation/NiBlendInterpolator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBlendInterpolator, NiInterpolator);

std::uint8_t NiBlendInterpolator::ms_ucArrayGrowBy = 2;

namespace {
constexpr float INVALID = NiQuatTransform::INVALID;
}  // namespace

void NiBlendInterpolator::InterpArrayItem::ClearValues() {
  m_spInterpolator = nullptr;
  m_fWeight = 0.0f;
  m_fNormalizedWeight = 0.0f;
  m_cPriority = 0;
  m_fEaseSpinner = 0.0f;
  m_fUpdateTime = INVALID;
}

NiBlendInterpolator::NiBlendInterpolator(bool managerControlled, float weightThreshold,
                                         std::uint8_t arraySize)
    : m_fWeightThreshold(weightThreshold) {
  SetFlag(MANAGER_CONTROLLED_MASK, managerControlled);
  AllocateSlots(arraySize > kMaxArraySize ? kMaxArraySize : arraySize);
}

NiBlendInterpolator::~NiBlendInterpolator() { delete[] m_pkInterpArray; }

void NiBlendInterpolator::AllocateSlots(std::uint8_t size) {
  delete[] m_pkInterpArray;
  m_pkInterpArray = size > 0 ? new InterpArrayItem[size] : nullptr;
  m_ucArraySize = size;
}

void NiBlendInterpolator::InvalidateWeights() {
  SetFlag(COMPUTE_NORMALIZED_WEIGHTS_MASK, true);
  m_fHighSumOfWeights = INVALID;
  m_fNextHighSumOfWeights = INVALID;
  m_fHighEaseSpinner = INVALID;
}

void NiBlendInterpolator::ApplyPriority(std::int8_t priority) {
  if (priority <= m_cNextHighPriority) return;
  if (priority > m_cHighPriority) {
    m_cNextHighPriority = m_cHighPriority;
    m_cHighPriority = priority;
  } else if (priority != m_cHighPriority) {
    m_cNextHighPriority = priority;
  }
}

bool NiBlendInterpolator::Reaches(const NiInterpolator* interpolator, std::uint32_t depth) const {
  if (interpolator == this || depth > kMaxNesting) return true;
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
    const NiInterpolator* inner = m_pkInterpArray[i].m_spInterpolator;
    if (inner != nullptr && inner->Reaches(interpolator, depth + 1)) return true;
  }
  return false;
}

std::uint8_t NiBlendInterpolator::AddInterpInfo(NiInterpolator* interpolator, float weight,
                                                std::int8_t priority, float easeSpinner) {
  // A blend that held itself, directly or through the interpolators it
  // holds, would evaluate without end.
  if (interpolator == nullptr || interpolator->Reaches(this, 0)) return INVALID_INDEX;
  std::uint8_t slot = 0;
  while (slot < m_ucArraySize && m_pkInterpArray[slot].m_spInterpolator != nullptr) ++slot;
  if (slot == m_ucArraySize) {
    if (!ReallocateArrays()) return INVALID_INDEX;
  }
  InterpArrayItem& item = m_pkInterpArray[slot];
  item.m_spInterpolator = interpolator;
  item.m_fWeight = weight;
  item.m_cPriority = priority;
  item.m_fEaseSpinner = easeSpinner;
  ApplyPriority(priority);
  ++m_ucInterpCount;
  if (m_ucInterpCount == 1) {
    m_ucSingleIdx = slot;
    m_pkSingleInterpolator = interpolator;
  } else {
    m_ucSingleIdx = INVALID_INDEX;
    m_pkSingleInterpolator = nullptr;
    m_fSingleTime = INVALID;
  }
  InvalidateWeights();
  return slot;
}

NiInterpolatorPtr NiBlendInterpolator::RemoveInterpInfo(std::uint8_t index) {
  if (index >= m_ucArraySize || m_pkInterpArray[index].m_spInterpolator == nullptr) return nullptr;
  InterpArrayItem& item = m_pkInterpArray[index];
  NiInterpolatorPtr removed = item.m_spInterpolator;
  const std::int8_t priority = item.m_cPriority;
  item.ClearValues();
  if (priority == m_cHighPriority || priority == m_cNextHighPriority) {
    m_cHighPriority = kNoPriority;
    m_cNextHighPriority = kNoPriority;
    for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
      if (m_pkInterpArray[i].m_spInterpolator != nullptr) ApplyPriority(m_pkInterpArray[i].m_cPriority);
    }
  }
  --m_ucInterpCount;
  if (m_ucInterpCount == 1) {
    std::uint8_t single = INVALID_INDEX;
    if (m_ucArraySize == 2) {
      single = index == 0 ? 1 : 0;
    } else {
      for (std::uint8_t i = 0; i < m_ucArraySize; ++i)
        if (m_pkInterpArray[i].m_spInterpolator != nullptr) single = i;
    }
    m_ucSingleIdx = single;
    m_pkSingleInterpolator = m_pkInterpArray[single].m_spInterpolator;
    m_fSingleTime = m_pkInterpArray[single].m_fUpdateTime;
  } else if (m_ucInterpCount == 0) {
    m_ucSingleIdx = INVALID_INDEX;
    m_pkSingleInterpolator = nullptr;
    m_fSingleTime = INVALID;
  }
  InvalidateWeights();
  return removed;
}

bool NiBlendInterpolator::ReallocateArrays() {
  if (ms_ucArrayGrowBy == 0 || m_ucArraySize >= kMaxArraySize) return false;
  const std::uint32_t wanted = std::uint32_t{m_ucArraySize} + ms_ucArrayGrowBy;
  const auto size = static_cast<std::uint8_t>(wanted > kMaxArraySize ? kMaxArraySize : wanted);
  auto* slots = new InterpArrayItem[size];
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) slots[i] = m_pkInterpArray[i];
  delete[] m_pkInterpArray;
  m_pkInterpArray = slots;
  m_ucArraySize = size;
  return true;
}

void NiBlendInterpolator::ComputeTwoNormalizedWeights() {
  InterpArrayItem* p = nullptr;
  InterpArrayItem* q = nullptr;
  for (std::uint8_t i = 0; i < m_ucArraySize && q == nullptr; ++i) {
    if (m_pkInterpArray[i].m_spInterpolator == nullptr) continue;
    (p == nullptr ? p : q) = &m_pkInterpArray[i];
  }
  if (p == nullptr || q == nullptr) return;
  const float wp = p->m_fWeight * p->m_fEaseSpinner;
  const float wq = q->m_fWeight * q->m_fEaseSpinner;
  if (wp == 0.0f && wq == 0.0f) {
    p->m_fNormalizedWeight = 0.0f;
    q->m_fNormalizedWeight = 0.0f;
    return;
  }
  if (p->m_cPriority > q->m_cPriority) {
    const float sp = p->m_fEaseSpinner;
    if (sp == 1.0f) {
      p->m_fNormalizedWeight = 1.0f;
      q->m_fNormalizedWeight = 0.0f;
      return;
    }
    const float a = wp * sp;
    const float b = wq * (1.0f - sp);
    p->m_fNormalizedWeight = a / (a + b);
    q->m_fNormalizedWeight = b / (a + b);
  } else if (q->m_cPriority > p->m_cPriority) {
    const float sq = q->m_fEaseSpinner;
    if (sq == 1.0f) {
      p->m_fNormalizedWeight = 0.0f;
      q->m_fNormalizedWeight = 1.0f;
      return;
    }
    const float a = wp * (1.0f - sq);
    const float b = wq * sq;
    p->m_fNormalizedWeight = a / (a + b);
    q->m_fNormalizedWeight = b / (a + b);
  } else {
    p->m_fNormalizedWeight = wp / (wp + wq);
    q->m_fNormalizedWeight = wq / (wp + wq);
  }
  if (GetOnlyUseHighestWeight()) {
    const bool second = q->m_fNormalizedWeight > p->m_fNormalizedWeight;
    p->m_fNormalizedWeight = second ? 0.0f : 1.0f;
    q->m_fNormalizedWeight = second ? 1.0f : 0.0f;
  } else if (m_fWeightThreshold > 0.0f) {
    if (p->m_fNormalizedWeight < m_fWeightThreshold) {
      p->m_fNormalizedWeight = 0.0f;
      q->m_fNormalizedWeight = 1.0f;
    }
    if (q->m_fNormalizedWeight < m_fWeightThreshold) {
      q->m_fNormalizedWeight = 0.0f;
      p->m_fNormalizedWeight = 1.0f;
    }
  }
}

void NiBlendInterpolator::ComputeNormalizedWeights() {
  if (!GetComputeNormalizedWeights()) return;
  SetFlag(COMPUTE_NORMALIZED_WEIGHTS_MASK, false);
  if (m_ucInterpCount == 1) {
    if (m_ucSingleIdx < m_ucArraySize) m_pkInterpArray[m_ucSingleIdx].m_fNormalizedWeight = 1.0f;
    return;
  }
  if (m_ucInterpCount == 2) {
    ComputeTwoNormalizedWeights();
    return;
  }
  if (m_fHighSumOfWeights == INVALID) {
    m_fHighSumOfWeights = 0.0f;
    m_fNextHighSumOfWeights = 0.0f;
    m_fHighEaseSpinner = 0.0f;
    for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
      const InterpArrayItem& item = m_pkInterpArray[i];
      if (item.m_spInterpolator == nullptr) continue;
      if (item.m_cPriority == m_cHighPriority) {
        m_fHighSumOfWeights += item.m_fWeight * item.m_fEaseSpinner;
        if (item.m_fEaseSpinner > m_fHighEaseSpinner) m_fHighEaseSpinner = item.m_fEaseSpinner;
      } else if (item.m_cPriority == m_cNextHighPriority) {
        m_fNextHighSumOfWeights += item.m_fWeight * item.m_fEaseSpinner;
      }
    }
  }
  const float ease = m_fHighEaseSpinner;
  const float total = m_fNextHighSumOfWeights * (1.0f - ease) + m_fHighSumOfWeights * ease;
  const float scale = total > 0.0f ? 1.0f / total : 0.0f;
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
    InterpArrayItem& item = m_pkInterpArray[i];
    if (item.m_spInterpolator == nullptr) continue;
    if (item.m_cPriority == m_cHighPriority)
      item.m_fNormalizedWeight = item.m_fWeight * ease * item.m_fEaseSpinner * scale;
    else if (item.m_cPriority == m_cNextHighPriority)
      item.m_fNormalizedWeight = item.m_fWeight * (1.0f - ease) * item.m_fEaseSpinner * scale;
    else
      item.m_fNormalizedWeight = 0.0f;
  }
  if (m_fWeightThreshold > 0.0f) {
    float sum = 0.0f;
    for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
      InterpArrayItem& item = m_pkInterpArray[i];
      if (item.m_spInterpolator == nullptr) continue;
      if (item.m_fNormalizedWeight != 0.0f && item.m_fNormalizedWeight < m_fWeightThreshold)
        item.m_fNormalizedWeight = 0.0f;
      sum += item.m_fNormalizedWeight;
    }
    if (sum != 1.0f) {
      const float factor = sum > 0.0f ? 1.0f / sum : 0.0f;
      for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
        InterpArrayItem& item = m_pkInterpArray[i];
        if (item.m_fNormalizedWeight != 0.0f) item.m_fNormalizedWeight *= factor;
      }
    }
  }
  if (GetOnlyUseHighestWeight()) {
    float best = -1.0f;
    std::uint8_t bestIndex = INVALID_INDEX;
    for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
      if (m_pkInterpArray[i].m_fNormalizedWeight > best) {
        best = m_pkInterpArray[i].m_fNormalizedWeight;
        bestIndex = i;
      }
    }
    for (std::uint8_t i = 0; i < m_ucArraySize; ++i)
      m_pkInterpArray[i].m_fNormalizedWeight = i == bestIndex ? 1.0f : 0.0f;
  }
}

std::uint8_t NiBlendInterpolator::GetHighestWeightedIndex() const {
  if (m_ucInterpCount == 1) return m_ucSingleIdx;
  if (m_ucArraySize == 0) return INVALID_INDEX;
  float best = 0.0f;
  std::uint8_t bestIndex = INVALID_INDEX;
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
    if (m_pkInterpArray[i].m_fNormalizedWeight > best) {
      best = m_pkInterpArray[i].m_fNormalizedWeight;
      bestIndex = i;
    }
  }
  return bestIndex;
}

// --- Slot accessors ------------------------------------------------------------------

NiInterpolator* NiBlendInterpolator::GetInterpolator(std::uint8_t index) const {
  return index < m_ucArraySize ? m_pkInterpArray[index].m_spInterpolator.Get() : nullptr;
}
float NiBlendInterpolator::GetWeight(std::uint8_t index) const {
  return index < m_ucArraySize ? m_pkInterpArray[index].m_fWeight : 0.0f;
}
void NiBlendInterpolator::SetWeight(float weight, std::uint8_t index) {
  if (index >= m_ucArraySize || m_pkInterpArray[index].m_fWeight == weight) return;
  m_pkInterpArray[index].m_fWeight = weight;
  InvalidateWeights();
}
float NiBlendInterpolator::GetNormalizedWeight(std::uint8_t index) const {
  return index < m_ucArraySize ? m_pkInterpArray[index].m_fNormalizedWeight : 0.0f;
}
std::int8_t NiBlendInterpolator::GetPriority(std::uint8_t index) const {
  return index < m_ucArraySize ? m_pkInterpArray[index].m_cPriority : 0;
}
void NiBlendInterpolator::SetPriority(std::int8_t priority, std::uint8_t index) {
  if (index >= m_ucArraySize || m_pkInterpArray[index].m_cPriority == priority) return;
  m_pkInterpArray[index].m_cPriority = priority;
  m_cHighPriority = kNoPriority;
  m_cNextHighPriority = kNoPriority;
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
    if (m_pkInterpArray[i].m_spInterpolator != nullptr) ApplyPriority(m_pkInterpArray[i].m_cPriority);
  }
  InvalidateWeights();
}
float NiBlendInterpolator::GetEaseSpinner(std::uint8_t index) const {
  return index < m_ucArraySize ? m_pkInterpArray[index].m_fEaseSpinner : 0.0f;
}
void NiBlendInterpolator::SetEaseSpinner(float easeSpinner, std::uint8_t index) {
  if (index >= m_ucArraySize || m_pkInterpArray[index].m_fEaseSpinner == easeSpinner) return;
  m_pkInterpArray[index].m_fEaseSpinner = easeSpinner;
  InvalidateWeights();
}
float NiBlendInterpolator::GetTime(std::uint8_t index) const {
  return index < m_ucArraySize ? m_pkInterpArray[index].m_fUpdateTime : INVALID;
}
void NiBlendInterpolator::SetTime(float time, std::uint8_t index) {
  if (index >= m_ucArraySize) return;
  m_pkInterpArray[index].m_fUpdateTime = time;
  if (index == m_ucSingleIdx) m_fSingleTime = time;
}

// --- Forwarding -----------------------------------------------------------------------

void NiBlendInterpolator::Collapse() {
  if (m_ucInterpCount == 1 && m_pkSingleInterpolator != nullptr) {
    m_pkSingleInterpolator->Collapse();
    return;
  }
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
    if (m_pkInterpArray[i].m_spInterpolator != nullptr) m_pkInterpArray[i].m_spInterpolator->Collapse();
  }
}

void NiBlendInterpolator::GuaranteeTimeRange(float start, float end) {
  if (m_ucInterpCount == 1 && m_pkSingleInterpolator != nullptr) {
    m_pkSingleInterpolator->GuaranteeTimeRange(start, end);
    return;
  }
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
    if (m_pkInterpArray[i].m_spInterpolator != nullptr)
      m_pkInterpArray[i].m_spInterpolator->GuaranteeTimeRange(start, end);
  }
}

// --- Copies ---------------------------------------------------------------------------

void NiBlendInterpolator::CopyMembers(NiBlendInterpolator* copy, NiCloneContext& context) {
  RegisterCopy(context, copy);
  copy->m_ucFlags = m_ucFlags;
  copy->AllocateSlots(m_ucArraySize);
  copy->m_fWeightThreshold = m_fWeightThreshold;
  if (!GetManagerControlled()) {
    for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
      const InterpArrayItem& from = m_pkInterpArray[i];
      InterpArrayItem& to = copy->m_pkInterpArray[i];
      if (from.m_spInterpolator != nullptr)
        to.m_spInterpolator = static_cast<NiInterpolator*>(from.m_spInterpolator->FindOrCreateCopy(context));
      to.m_fWeight = from.m_fWeight;
      to.m_fNormalizedWeight = from.m_fNormalizedWeight;
      to.m_cPriority = from.m_cPriority;
      to.m_fEaseSpinner = from.m_fEaseSpinner;
      to.m_fUpdateTime = from.m_fUpdateTime;
    }
    copy->m_ucInterpCount = m_ucInterpCount;
    copy->m_ucSingleIdx = m_ucSingleIdx;
  }
  copy->m_fSingleTime = m_fSingleTime;
  copy->m_cHighPriority = m_cHighPriority;
  copy->m_cNextHighPriority = m_cNextHighPriority;
}

void NiBlendInterpolator::FixUpCopy(NiCloneContext& context) {
  NiInterpolator::FixUpCopy(context);
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
    if (m_pkInterpArray[i].m_spInterpolator != nullptr)
      m_pkInterpArray[i].m_spInterpolator->FixUpCopy(context);
  }
  NiObject* found = nullptr;
  if (!context.m_kCopies.GetAt(this, found) || found == this) return;
  auto* copy = static_cast<NiBlendInterpolator*>(found);
  // The copy's single interpolator is the one its own single slot holds,
  // so it never points at an object the copy does not keep alive.
  copy->m_pkSingleInterpolator = copy->m_ucSingleIdx < copy->m_ucArraySize
                                     ? copy->m_pkInterpArray[copy->m_ucSingleIdx].m_spInterpolator.Get()
                                     : nullptr;
}

// --- Stream ---------------------------------------------------------------------------

void NiBlendInterpolator::LoadBinary(NiObjectStream& stream) {
  NiInterpolator::LoadBinary(stream);
  if (stream.GetFileVersion() >= NiObjectStream::MakeVersion(10, 1, 0, 112)) {
    stream.ReadValue(m_ucFlags);
    SetFlag(COMPUTE_NORMALIZED_WEIGHTS_MASK, false);
  }
  std::uint8_t size = 0;
  stream.ReadValue(size);
  // 255 is the "no slot" index: no blend has that many slots.
  if (size > kMaxArraySize) {
    stream.MarkInvalid();
    return;
  }
  AllocateSlots(size);
  stream.ReadValue(m_fWeightThreshold);
  if (GetManagerControlled()) return;
  stream.ReadValue(m_ucInterpCount);
  stream.ReadValue(m_ucSingleIdx);
  stream.ReadValue(m_cHighPriority);
  stream.ReadValue(m_cNextHighPriority);
  stream.ReadValue(m_fSingleTime);
  stream.ReadValue(m_fHighSumOfWeights);
  stream.ReadValue(m_fNextHighSumOfWeights);
  stream.ReadValue(m_fHighEaseSpinner);
  if (!stream.CheckCount(size, 17)) return;
  for (std::uint8_t i = 0; i < size; ++i) {
    InterpArrayItem& item = m_pkInterpArray[i];
    item.m_spInterpolator = stream.ReadAndResolveLinkAs<NiInterpolator>();
    stream.ReadValue(item.m_fWeight);
    stream.ReadValue(item.m_fNormalizedWeight);
    stream.ReadValue(item.m_cPriority);
    stream.ReadValue(item.m_fEaseSpinner);
  }
  stream.ReadAndResolveLinkAs<NiInterpolator>();
  // The count and the single slot follow the slots themselves, so that the
  // single interpolator is always one the blend holds.
  std::uint8_t count = 0;
  std::uint8_t single = INVALID_INDEX;
  for (std::uint8_t i = 0; i < size; ++i) {
    if (m_pkInterpArray[i].m_spInterpolator == nullptr) continue;
    ++count;
    single = i;
  }
  m_ucInterpCount = count;
  m_ucSingleIdx = count == 1 ? single : INVALID_INDEX;
  m_pkSingleInterpolator = count == 1 ? m_pkInterpArray[single].m_spInterpolator.Get() : nullptr;
}

void NiBlendInterpolator::AfterLinks(NiObjectStream& stream) {
  NiInterpolator::AfterLinks(stream);
  // A blend that holds itself, directly or through the interpolators it
  // holds, is refused; its slots are emptied so that the objects can be freed.
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
    const NiInterpolator* inner = m_pkInterpArray[i].m_spInterpolator;
    if (inner == nullptr || !inner->Reaches(this, 1)) continue;
    for (std::uint8_t j = 0; j < m_ucArraySize; ++j) m_pkInterpArray[j].ClearValues();
    m_ucInterpCount = 0;
    m_ucSingleIdx = INVALID_INDEX;
    m_pkSingleInterpolator = nullptr;
    stream.MarkInvalid();
    return;
  }
}

bool NiBlendInterpolator::RegisterForSave(NiObjectStream& stream) {
  if (!NiInterpolator::RegisterForSave(stream)) return false;
  if (!GetManagerControlled()) {
    for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
      if (m_pkInterpArray[i].m_spInterpolator != nullptr)
        m_pkInterpArray[i].m_spInterpolator->RegisterForSave(stream);
    }
  }
  return true;
}

void NiBlendInterpolator::SaveBinary(NiObjectStream& stream) {
  NiInterpolator::SaveBinary(stream);
  stream.WriteValue(m_ucFlags);
  stream.WriteValue(m_ucArraySize);
  stream.WriteValue(m_fWeightThreshold);
  if (GetManagerControlled()) return;
  stream.WriteValue(m_ucInterpCount);
  stream.WriteValue(m_ucSingleIdx);
  stream.WriteValue(m_cHighPriority);
  stream.WriteValue(m_cNextHighPriority);
  stream.WriteValue(m_fSingleTime);
  stream.WriteValue(m_fHighSumOfWeights);
  stream.WriteValue(m_fNextHighSumOfWeights);
  stream.WriteValue(m_fHighEaseSpinner);
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
    const InterpArrayItem& item = m_pkInterpArray[i];
    stream.WriteLinkID(item.m_spInterpolator);
    stream.WriteValue(item.m_fWeight);
    stream.WriteValue(item.m_fNormalizedWeight);
    stream.WriteValue(item.m_cPriority);
    stream.WriteValue(item.m_fEaseSpinner);
  }
  stream.WriteLinkID(m_pkSingleInterpolator);
}

bool NiBlendInterpolator::IsEqualTo(const NiObject* other) const {
  if (!NiInterpolator::IsEqualTo(other)) return false;
  const auto* blend = NiDynamicCast<NiBlendInterpolator>(other);
  if (blend == nullptr || m_ucArraySize != blend->m_ucArraySize) return false;
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
    const InterpArrayItem& a = m_pkInterpArray[i];
    const InterpArrayItem& b = blend->m_pkInterpArray[i];
    if ((a.m_spInterpolator == nullptr) != (b.m_spInterpolator == nullptr)) return false;
    if (a.m_spInterpolator != nullptr && !a.m_spInterpolator->IsEqualTo(b.m_spInterpolator)) return false;
    if (a.m_fWeight != b.m_fWeight || a.m_fNormalizedWeight != b.m_fNormalizedWeight ||
        a.m_cPriority != b.m_cPriority || a.m_fEaseSpinner != b.m_fEaseSpinner)
      return false;
  }
  // The single interpolators are the same object only within one graph;
  // across two graphs (a copy, a reload) they are the ones of the same slot.
  const bool sameSingle = m_pkSingleInterpolator == blend->m_pkSingleInterpolator ||
                          (m_pkSingleInterpolator != nullptr && blend->m_pkSingleInterpolator != nullptr &&
                           m_ucSingleIdx == blend->m_ucSingleIdx);
  return m_ucFlags == blend->m_ucFlags && m_fWeightThreshold == blend->m_fWeightThreshold &&
         m_ucInterpCount == blend->m_ucInterpCount && m_ucSingleIdx == blend->m_ucSingleIdx && sameSingle &&
         m_fSingleTime == blend->m_fSingleTime && m_cHighPriority == blend->m_cHighPriority &&
         m_cNextHighPriority == blend->m_cNextHighPriority;
}

void NiBlendInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBlendInterpolator"));
  strings->Add(NiDebugByte("m_ucArraySize", m_ucArraySize));
  strings->Add(NiDebugByte("ms_ucArrayGrowBy", ms_ucArrayGrowBy));
  strings->Add(NiDebugBool("ManagerControlled", GetManagerControlled()));
  strings->Add(NiDebugFloat("m_fWeightThreshold", m_fWeightThreshold));
  strings->Add(NiDebugBool("m_bOnlyUseHighestWeight", GetOnlyUseHighestWeight()));
  strings->Add(NiDebugByte("m_ucInterpCount", m_ucInterpCount));
  strings->Add(NiDebugByte("m_ucSingleIdx", m_ucSingleIdx));
}
