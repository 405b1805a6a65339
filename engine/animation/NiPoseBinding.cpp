#include "engine/animation/NiPoseBinding.h"

#include <vector>

#include "engine/animation/NiEvaluator.h"
#include "engine/animation/NiSequenceData.h"
#include "engine/animation/NiSkinningLODController.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiAVObjectPalette.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiPoseBinding, NiObject);

namespace {

constexpr const char* kTransformController = "NiTransformController";
constexpr std::uint16_t kKinds[6] = {1, 2, 4, 8, 16, 32};

// The primes from 2 to 1031.
std::uint16_t NextPrime(std::uint16_t n) {
  static const std::vector<std::uint16_t> primes = [] {
    std::vector<std::uint16_t> list;
    for (std::uint16_t p = 2; p <= 1031; ++p) {
      bool prime = true;
      for (std::uint16_t d = 2; d * d <= p; ++d) prime = prime && p % d != 0;
      if (prime) list.push_back(p);
    }
    return list;
  }();
  for (std::uint16_t p : primes)
    if (p >= n) return p;
  return 1031;
}

}  // namespace

NiObject* NiPoseBinding::CreateObject(const char**, std::uint32_t) { return new NiPoseBinding; }

std::uint32_t NiPoseBinding::KindPosition(std::uint16_t kind) {
  for (std::uint32_t i = 0; i < 6; ++i)
    if (kKinds[i] == kind) return i;
  return 6;
}

std::uint32_t NiPoseBinding::BindInfo::GetHandle(std::uint16_t kind) const {
  if (HandleKind(m_uiHandle) == kind) return m_uiHandle;
  if (kind == 8 && m_sTransIndex != -1) return MakeHandle(8, static_cast<std::uint16_t>(m_sTransIndex));
  if (kind == 4 && m_sScaleIndex != -1) return MakeHandle(4, static_cast<std::uint16_t>(m_sScaleIndex));
  return INVALIDHANDLE;
}

bool NiPoseBinding::BindInfo::MatchesIDTag(const IDTag& tag) const {
  return m_kAVObjectName == tag.GetAVObjectName() && m_kPropertyType == tag.GetPropertyType() &&
         m_kCtlrType == tag.GetCtlrType() && m_kCtlrID == tag.GetCtlrID() &&
         m_kEvaluatorID == tag.GetEvaluatorID();
}

bool NiPoseBinding::BindInfo::operator==(const BindInfo& o) const {
  return m_kAVObjectName == o.m_kAVObjectName && m_kPropertyType == o.m_kPropertyType &&
         m_kCtlrType == o.m_kCtlrType && m_kCtlrID == o.m_kCtlrID && m_kEvaluatorID == o.m_kEvaluatorID &&
         m_sLOD == o.m_sLOD && m_usNextIndex == o.m_usNextIndex && m_uiHandle == o.m_uiHandle &&
         m_sTransIndex == o.m_sTransIndex && m_sScaleIndex == o.m_sScaleIndex;
}

NiPoseBinding::NiPoseBinding(NiSkinningLODController* lodController, NiAVObjectPalette* palette,
                             NiAVObject* accumRoot) {
  if (lodController != nullptr && lodController->GetNumberOfBoneLODs() != 0)
    m_usNumLODs = static_cast<std::uint16_t>(lodController->GetNumberOfBoneLODs());
  if (accumRoot != nullptr) {
    m_usNumAccumSlots = 2;
    m_kAccumRootName = accumRoot->GetName();
    AddAccumRootBindings(lodController, palette, accumRoot);
  }
}

NiPoseBinding::~NiPoseBinding() { Free(); }

void NiPoseBinding::Free() {
  delete[] m_pusBindInfoIndexList;
  delete[] m_pkBindInfoList;
  delete[] m_pusHashTable;
  m_pusBindInfoIndexList = nullptr;
  m_pkBindInfoList = nullptr;
  m_pusHashTable = nullptr;
  m_usNumTotalBindings = m_usNumBindInfos = m_usHashTableSize = 0;
  for (int i = 0; i < 6; ++i) m_ausCount[i] = m_ausStart[i] = 0;
}

const NiPoseBinding::BindInfo* NiPoseBinding::FindBindInfo(const IDTag& tag) const {
  if (m_usHashTableSize == 0) return nullptr;
  std::uint16_t bucket;
  if (m_usHashTableSize == 31 || m_usHashTableSize == 127) {
    bucket = BucketOf(tag.GetHashValue31(), tag.GetHashValue127());
  } else {
    bucket =
        static_cast<std::uint16_t>(IDTag::Hash(tag.GetAVObjectName(), tag.GetPropertyType(),
                                               tag.GetCtlrType(), tag.GetCtlrID(), tag.GetEvaluatorID()) %
                                   m_usHashTableSize);
  }
  for (std::uint16_t i = m_pusHashTable[bucket]; i != INVALIDINDEX && i < m_usNumBindInfos;
       i = m_pkBindInfoList[i].m_usNextIndex) {
    if (m_pkBindInfoList[i].MatchesIDTag(tag)) return &m_pkBindInfoList[i];
  }
  return nullptr;
}

const NiPoseBinding::BindInfo* NiPoseBinding::FindBindInfo(const char* avObjectName, const char* propertyType,
                                                           const char* ctlrType, const char* ctlrID,
                                                           const char* evaluatorID) const {
  const IDTag tag{NiFixedString(avObjectName), NiFixedString(propertyType), NiFixedString(ctlrType),
                  NiFixedString(ctlrID), NiFixedString(evaluatorID)};
  return FindBindInfo(tag);
}

void NiPoseBinding::ResizeHashTable(std::uint16_t size) {
  if (size <= m_usHashTableSize) return;
  const std::uint16_t prime = NextPrime(size);
  delete[] m_pusHashTable;
  m_pusHashTable = new std::uint16_t[prime];
  m_usHashTableSize = prime;
  for (std::uint16_t b = 0; b < prime; ++b) m_pusHashTable[b] = INVALIDINDEX;
  for (std::uint16_t i = 0; i < m_usNumBindInfos; ++i) {
    BindInfo& info = m_pkBindInfoList[i];
    const std::uint16_t bucket =
        static_cast<std::uint16_t>(IDTag::Hash(info.m_kAVObjectName, info.m_kPropertyType, info.m_kCtlrType,
                                               info.m_kCtlrID, info.m_kEvaluatorID) %
                                   prime);
    info.m_usNextIndex = m_pusHashTable[bucket];
    m_pusHashTable[bucket] = i;
  }
}

void NiPoseBinding::ResizeBindings(std::uint16_t colors, std::uint16_t bools, std::uint16_t floats,
                                   std::uint16_t point3s, std::uint16_t rots, std::uint16_t referenced,
                                   std::uint16_t records) {
  const std::uint16_t counts[6] = {colors, bools, floats, point3s, rots, referenced};
  std::uint32_t total = 0;
  for (std::uint16_t c : counts) total += c;
  if (total > 0xFFFF) return;
  auto* slots = total != 0 ? new std::uint16_t[total] : nullptr;
  std::uint16_t starts[6];
  std::uint16_t start = 0;
  for (int k = 0; k < 6; ++k) {
    starts[k] = start;
    start = static_cast<std::uint16_t>(start + counts[k]);
  }
  for (std::uint32_t i = 0; i < total; ++i) slots[i] = 0;
  for (int k = 0; k < 6; ++k) {
    const std::uint16_t keep = m_ausCount[k] < counts[k] ? m_ausCount[k] : counts[k];
    for (std::uint16_t i = 0; i < keep; ++i) slots[starts[k] + i] = m_pusBindInfoIndexList[m_ausStart[k] + i];
  }
  delete[] m_pusBindInfoIndexList;
  m_pusBindInfoIndexList = slots;
  m_usNumTotalBindings = static_cast<std::uint16_t>(total);
  for (int k = 0; k < 6; ++k) {
    m_ausCount[k] = counts[k];
    m_ausStart[k] = starts[k];
  }
  if (records > m_usNumBindInfos) {
    auto* infos = new BindInfo[records];
    for (std::uint16_t i = 0; i < m_usNumBindInfos; ++i) infos[i] = m_pkBindInfoList[i];
    delete[] m_pkBindInfoList;
    m_pkBindInfoList = infos;
    m_usNumBindInfos = records;
  }
}

std::uint16_t NiPoseBinding::NewRecord(const IDTag& tag, std::int16_t lod, std::uint16_t index) {
  BindInfo& info = m_pkBindInfoList[index];
  info.m_kAVObjectName = tag.GetAVObjectName();
  info.m_kPropertyType = tag.GetPropertyType();
  info.m_kCtlrType = tag.GetCtlrType();
  info.m_kCtlrID = tag.GetCtlrID();
  info.m_kEvaluatorID = tag.GetEvaluatorID();
  info.m_sLOD = lod;
  const std::uint16_t bucket = BucketOf(tag.GetHashValue31(), tag.GetHashValue127());
  info.m_usNextIndex = m_pusHashTable[bucket];
  m_pusHashTable[bucket] = index;
  return index;
}

std::int16_t NiPoseBinding::LODFor(const IDTag& tag, bool transform, NiSkinningLODController* lodController,
                                   NiAVObjectPalette* palette) const {
  if (transform && lodController != nullptr && palette != nullptr) {
    if (NiAVObject* object = palette->GetAVObject(tag.GetAVObjectName()))
      return static_cast<std::int16_t>(lodController->GetBoneLOD(object));
  }
  return static_cast<std::int16_t>(m_usNumLODs - 1);
}

void NiPoseBinding::BindSlot(std::uint16_t record, std::uint16_t kind, std::uint16_t index,
                             bool transformRule) {
  const std::uint32_t position = KindPosition(kind);
  if (position >= 6) return;
  m_pusBindInfoIndexList[m_ausStart[position] + index] = record;
  BindInfo& info = m_pkBindInfoList[record];
  if (transformRule) {
    if (kind == 8) {
      info.m_sTransIndex = static_cast<std::int16_t>(index);
    } else if (kind == 16) {
      info.m_uiHandle = MakeHandle(kind, index);
    } else {
      info.m_sScaleIndex = static_cast<std::int16_t>(index);
    }
  } else {
    info.m_uiHandle = MakeHandle(kind, index);
  }
}

void NiPoseBinding::AddSequenceBindings(const NiSequenceData* data, NiSkinningLODController* lodController,
                                        NiAVObjectPalette* palette) {
  if (data == nullptr) return;
  const std::uint32_t evaluators = data->GetNumEvaluators();
  if (m_usHashTableSize <= 31) {
    const std::uint32_t larger = m_usNumBindInfos > evaluators ? m_usNumBindInfos : evaluators;
    ResizeHashTable(larger < 37 ? 31 : 127);
  }
  // What each evaluator misses: main, rotation and scale slots, a record.
  struct Missing {
    const BindInfo* record = nullptr;
    std::uint16_t mainKind = 0;
    bool main = false, rot = false, scale = false, newRecord = false;
  };
  std::vector<Missing> missing(evaluators);
  std::uint32_t add[6] = {};
  std::uint32_t newRecords = 0;
  std::vector<IDTag> newTags;
  for (std::uint32_t i = 0; i < evaluators; ++i) {
    const NiEvaluator* e = data->GetEvaluatorAt(i);
    if (e == nullptr) continue;
    Missing& m = missing[i];
    m.record = FindBindInfo(e->GetIDTag());
    if (m.record == nullptr) {
      // A second evaluator with an identity already counted shares its record.
      bool counted = false;
      for (const IDTag& tag : newTags) counted = counted || tag == e->GetIDTag();
      if (!counted) {
        newTags.push_back(e->GetIDTag());
        ++newRecords;
        m.newRecord = true;
      }
    }
    const bool referenced = e->IsReferencedEvaluator();
    m.mainKind = referenced ? NiEvaluator::PBREFERENCEDCHANNEL
                            : NiEvaluator::GetPoseBufferKind(e->GetEvalChannelType(0));
    if (m.mainKind != NiEvaluator::PBINVALIDCHANNEL)
      m.main = m.record == nullptr || m.record->GetHandle(m.mainKind) == INVALIDHANDLE;
    if (e->IsTransformEvaluator()) {
      if (e->GetEvalChannelType(1) != 0 || referenced)
        m.rot = m.record == nullptr || HandleKind(m.record->m_uiHandle) != 16;
      if (e->GetEvalChannelType(2) != 0 || referenced)
        m.scale =
            m.record == nullptr || (HandleKind(m.record->m_uiHandle) != 4 && m.record->m_sScaleIndex == -1);
    }
    if (m.main) ++add[KindPosition(m.mainKind)];
    if (m.rot) ++add[4];
    if (m.scale) ++add[2];
  }
  // Evaluators sharing one new identity are given their slots once.
  std::uint32_t anything = newRecords;
  for (std::uint32_t k = 0; k < 6; ++k) anything += add[k];
  if (anything == 0) return;
  std::uint16_t next[6];
  for (int k = 0; k < 6; ++k) next[k] = m_ausCount[k];
  std::uint16_t nextRecord = m_usNumBindInfos;
  std::uint32_t total = m_usNumTotalBindings;
  for (std::uint32_t k = 0; k < 6; ++k) total += add[k];
  if (total > 0xFFFF || m_usNumBindInfos + newRecords > 0xFFFE) return;
  ResizeBindings(
      static_cast<std::uint16_t>(m_ausCount[0] + add[0]), static_cast<std::uint16_t>(m_ausCount[1] + add[1]),
      static_cast<std::uint16_t>(m_ausCount[2] + add[2]), static_cast<std::uint16_t>(m_ausCount[3] + add[3]),
      static_cast<std::uint16_t>(m_ausCount[4] + add[4]), static_cast<std::uint16_t>(m_ausCount[5] + add[5]),
      static_cast<std::uint16_t>(m_usNumBindInfos + newRecords));
  std::uint32_t used[6] = {};
  for (std::uint32_t i = 0; i < evaluators; ++i) {
    const NiEvaluator* e = data->GetEvaluatorAt(i);
    if (e == nullptr) continue;
    Missing& m = missing[i];
    if (!m.main && !m.rot && !m.scale && !m.newRecord && m.record != nullptr) continue;
    std::uint16_t record;
    const BindInfo* found = FindBindInfo(e->GetIDTag());
    if (found != nullptr) {
      record = static_cast<std::uint16_t>(found - m_pkBindInfoList);
    } else {
      record =
          NewRecord(e->GetIDTag(), LODFor(e->GetIDTag(), e->IsTransformEvaluator(), lodController, palette),
                    nextRecord++);
    }
    BindInfo& info = m_pkBindInfoList[record];
    const bool transformRule = info.m_kCtlrType.Equals(kTransformController);
    // A slot counted for this evaluator may already be given to an earlier
    // evaluator of the same identity.
    if (m.main && info.GetHandle(m.mainKind) == INVALIDHANDLE) {
      const std::uint32_t p = KindPosition(m.mainKind);
      if (used[p] < add[p]) {
        BindSlot(record, m.mainKind, next[p]++, transformRule);
        ++used[p];
      }
    }
    if (m.rot && HandleKind(info.m_uiHandle) != 16 && used[4] < add[4]) {
      const std::uint16_t index = next[4]++;
      ++used[4];
      m_pusBindInfoIndexList[m_ausStart[4] + index] = record;
      info.m_uiHandle = MakeHandle(16, index);
    }
    if (m.scale && HandleKind(info.m_uiHandle) != 4 && info.m_sScaleIndex == -1 && used[2] < add[2]) {
      const std::uint16_t index = next[2]++;
      ++used[2];
      m_pusBindInfoIndexList[m_ausStart[2] + index] = record;
      if (transformRule) {
        info.m_sScaleIndex = static_cast<std::int16_t>(index);
      } else {
        info.m_uiHandle = MakeHandle(4, index);
      }
    }
  }
  // Slots counted twice for one shared identity stay unused: shrink them
  // away so that every slot names a record that uses it.
  bool spare = false;
  for (int k = 0; k < 6; ++k) spare = spare || used[k] < add[k];
  if (spare) {
    std::uint16_t counts[6];
    for (int k = 0; k < 6; ++k) counts[k] = static_cast<std::uint16_t>(m_ausCount[k] - (add[k] - used[k]));
    auto* slots = new std::uint16_t[m_usNumTotalBindings];
    std::uint16_t start = 0, starts[6];
    for (int k = 0; k < 6; ++k) {
      starts[k] = start;
      for (std::uint16_t i = 0; i < counts[k]; ++i)
        slots[start + i] = m_pusBindInfoIndexList[m_ausStart[k] + i];
      start = static_cast<std::uint16_t>(start + counts[k]);
    }
    delete[] m_pusBindInfoIndexList;
    m_pusBindInfoIndexList = slots;
    m_usNumTotalBindings = start;
    for (int k = 0; k < 6; ++k) {
      m_ausCount[k] = counts[k];
      m_ausStart[k] = starts[k];
    }
  }
}

void NiPoseBinding::AddAccumRootBindings(NiSkinningLODController* lodController, NiAVObjectPalette*,
                                         NiAVObject* accumRoot) {
  ResizeHashTable(31);
  const IDTag tag{m_kAccumRootName, NiFixedString(), NiFixedString(kTransformController), NiFixedString(),
                  NiFixedString()};
  const BindInfo* found = FindBindInfo(tag);
  std::uint16_t record;
  if (found == nullptr) {
    ResizeBindings(m_ausCount[0], m_ausCount[1], m_ausCount[2], m_ausCount[3], m_ausCount[4], m_ausCount[5],
                   static_cast<std::uint16_t>(m_usNumBindInfos + 1));
    const std::int16_t lod = lodController != nullptr && accumRoot != nullptr
                                 ? static_cast<std::int16_t>(lodController->GetBoneLOD(accumRoot))
                                 : static_cast<std::int16_t>(m_usNumLODs - 1);
    record = NewRecord(tag, lod, static_cast<std::uint16_t>(m_usNumBindInfos - 1));
  } else {
    record = static_cast<std::uint16_t>(found - m_pkBindInfoList);
  }
  // Slots 0 and 1 of float, point3 and rotation; entries already there move
  // up by two.
  const std::uint16_t old[6] = {m_ausCount[0], m_ausCount[1], m_ausCount[2],
                                m_ausCount[3], m_ausCount[4], m_ausCount[5]};
  const std::uint16_t oldStart[6] = {m_ausStart[0], m_ausStart[1], m_ausStart[2],
                                     m_ausStart[3], m_ausStart[4], m_ausStart[5]};
  std::vector<std::uint16_t> oldSlots(m_pusBindInfoIndexList, m_pusBindInfoIndexList + m_usNumTotalBindings);
  const bool want[6] = {false, false, true, true, true, false};
  std::uint16_t counts[6];
  for (int k = 0; k < 6; ++k) counts[k] = static_cast<std::uint16_t>(old[k] + (want[k] ? 2 : 0));
  delete[] m_pusBindInfoIndexList;
  m_pusBindInfoIndexList = nullptr;
  for (int k = 0; k < 6; ++k) m_ausCount[k] = 0;
  ResizeBindings(counts[0], counts[1], counts[2], counts[3], counts[4], counts[5], m_usNumBindInfos);
  for (int k = 0; k < 6; ++k) {
    const std::uint16_t shift = want[k] ? 2 : 0;
    for (std::uint16_t i = 0; i < old[k]; ++i)
      m_pusBindInfoIndexList[m_ausStart[k] + shift + i] = oldSlots[oldStart[k] + i];
  }
  for (std::uint16_t kind : {std::uint16_t{4}, std::uint16_t{8}, std::uint16_t{16}}) {
    const std::uint32_t p = KindPosition(kind);
    m_pusBindInfoIndexList[m_ausStart[p]] = record;
    m_pusBindInfoIndexList[m_ausStart[p] + 1] = record;
  }
  BindInfo& info = m_pkBindInfoList[record];
  info.m_sTransIndex = 0;
  info.m_sScaleIndex = 0;
  info.m_uiHandle = MakeHandle(16, 0);
}

// --- Copies and stream -----------------------------------------------------------------------

NiObject* NiPoseBinding::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiPoseBinding;
  RegisterCopy(context, copy);
  copy->m_kAccumRootName = m_kAccumRootName;
  copy->m_usNumAccumSlots = m_usNumAccumSlots;
  copy->m_usNumLODs = m_usNumLODs;
  copy->ResizeBindings(m_ausCount[0], m_ausCount[1], m_ausCount[2], m_ausCount[3], m_ausCount[4],
                       m_ausCount[5], m_usNumBindInfos);
  for (std::uint16_t i = 0; i < m_usNumTotalBindings; ++i)
    copy->m_pusBindInfoIndexList[i] = m_pusBindInfoIndexList[i];
  for (std::uint16_t i = 0; i < m_usNumBindInfos; ++i) copy->m_pkBindInfoList[i] = m_pkBindInfoList[i];
  if (m_usHashTableSize != 0) {
    copy->m_pusHashTable = new std::uint16_t[m_usHashTableSize];
    copy->m_usHashTableSize = m_usHashTableSize;
    for (std::uint16_t b = 0; b < m_usHashTableSize; ++b) copy->m_pusHashTable[b] = m_pusHashTable[b];
  }
  return copy;
}

void NiPoseBinding::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  Free();
  stream.ReadString(m_kAccumRootName);
  stream.ReadValue(m_usNumAccumSlots);
  std::uint16_t counts[6] = {};
  for (auto& c : counts) stream.ReadValue(c);
  std::uint16_t records = 0, slots = 0;
  stream.ReadValue(records);
  stream.ReadValue(slots);
  if (stream.IsInvalid()) return;
  std::uint32_t sum = 0;
  for (auto c : counts) sum += c;
  // A slot count that is not the sum of the kinds cannot be laid out.
  if (sum != slots || !stream.CheckCount(slots, 2) || !stream.CheckCount(records, 32)) {
    stream.MarkInvalid();
    return;
  }
  ResizeBindings(counts[0], counts[1], counts[2], counts[3], counts[4], counts[5], records);
  if (slots != 0) stream.ReadArray(m_pusBindInfoIndexList, slots, 2);
  for (std::uint16_t i = 0; i < records && !stream.IsInvalid(); ++i) {
    BindInfo& info = m_pkBindInfoList[i];
    stream.ReadString(info.m_kAVObjectName);
    stream.ReadString(info.m_kPropertyType);
    stream.ReadString(info.m_kCtlrType);
    stream.ReadString(info.m_kCtlrID);
    stream.ReadString(info.m_kEvaluatorID);
    std::uint16_t kind = 0, index = 0;
    stream.ReadValue(info.m_sLOD);
    stream.ReadValue(info.m_usNextIndex);
    stream.ReadValue(kind);
    stream.ReadValue(index);
    stream.ReadValue(info.m_sTransIndex);
    stream.ReadValue(info.m_sScaleIndex);
    info.m_uiHandle = MakeHandle(kind, index);
  }
  std::uint16_t hashSize = 0;
  stream.ReadValue(hashSize);
  if (stream.IsInvalid()) return;
  // Lookups by identity use the remainders by 31 and 127 only.
  if (!(hashSize == 31 || hashSize == 127 || (hashSize == 0 && records == 0))) {
    stream.MarkInvalid();
    return;
  }
  if (hashSize != 0) {
    if (!stream.CheckCount(hashSize, 2)) return;
    m_pusHashTable = new std::uint16_t[hashSize];
    m_usHashTableSize = hashSize;
    stream.ReadArray(m_pusHashTable, hashSize, 2);
  }
  // Every index must lie inside its table.
  bool valid = true;
  for (std::uint16_t i = 0; i < slots; ++i) valid = valid && m_pusBindInfoIndexList[i] < records;
  for (std::uint16_t b = 0; b < m_usHashTableSize; ++b)
    valid = valid && (m_pusHashTable[b] == INVALIDINDEX || m_pusHashTable[b] < records);
  for (std::uint16_t i = 0; i < records; ++i) {
    const BindInfo& info = m_pkBindInfoList[i];
    valid = valid && (info.m_usNextIndex == INVALIDINDEX || info.m_usNextIndex < records);
    const std::uint16_t kind = HandleKind(info.m_uiHandle);
    if (kind != INVALIDKIND) {
      const std::uint32_t p = KindPosition(kind);
      valid = valid && p < 6 && HandleIndex(info.m_uiHandle) < m_ausCount[p];
    }
    valid = valid &&
            (info.m_sTransIndex == -1 || (info.m_sTransIndex >= 0 && info.m_sTransIndex < m_ausCount[3]));
    valid = valid &&
            (info.m_sScaleIndex == -1 || (info.m_sScaleIndex >= 0 && info.m_sScaleIndex < m_ausCount[2]));
  }
  // A chain that loops would never end a lookup.
  for (std::uint16_t b = 0; b < m_usHashTableSize && valid; ++b) {
    std::uint32_t steps = 0;
    for (std::uint16_t i = m_pusHashTable[b]; i != INVALIDINDEX && valid;
         i = m_pkBindInfoList[i].m_usNextIndex)
      valid = ++steps <= records;
  }
  if (!valid) {
    stream.MarkInvalid();
    Free();
  }
}

bool NiPoseBinding::RegisterForSave(NiObjectStream& stream) {
  if (!NiObject::RegisterForSave(stream)) return false;
  stream.RegisterString(m_kAccumRootName);
  for (std::uint16_t i = 0; i < m_usNumBindInfos; ++i) {
    const BindInfo& info = m_pkBindInfoList[i];
    for (const NiFixedString* s : {&info.m_kAVObjectName, &info.m_kPropertyType, &info.m_kCtlrType,
                                   &info.m_kCtlrID, &info.m_kEvaluatorID})
      stream.RegisterString(*s);
  }
  return true;
}

void NiPoseBinding::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteString(m_kAccumRootName);
  stream.WriteValue(m_usNumAccumSlots);
  for (auto c : m_ausCount) stream.WriteValue(c);
  stream.WriteValue(m_usNumBindInfos);
  stream.WriteValue(m_usNumTotalBindings);
  if (m_usNumTotalBindings != 0) stream.WriteArray(m_pusBindInfoIndexList, m_usNumTotalBindings, 2);
  for (std::uint16_t i = 0; i < m_usNumBindInfos; ++i) {
    const BindInfo& info = m_pkBindInfoList[i];
    stream.WriteString(info.m_kAVObjectName);
    stream.WriteString(info.m_kPropertyType);
    stream.WriteString(info.m_kCtlrType);
    stream.WriteString(info.m_kCtlrID);
    stream.WriteString(info.m_kEvaluatorID);
    stream.WriteValue(info.m_sLOD);
    stream.WriteValue(info.m_usNextIndex);
    stream.WriteValue(HandleKind(info.m_uiHandle));
    stream.WriteValue(HandleIndex(info.m_uiHandle));
    stream.WriteValue(info.m_sTransIndex);
    stream.WriteValue(info.m_sScaleIndex);
  }
  stream.WriteValue(m_usHashTableSize);
  if (m_usHashTableSize != 0) stream.WriteArray(m_pusHashTable, m_usHashTableSize, 2);
}

bool NiPoseBinding::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* b = static_cast<const NiPoseBinding*>(other);
  if (b->m_usNumTotalBindings != m_usNumTotalBindings || b->m_usNumBindInfos != m_usNumBindInfos ||
      !(b->m_kAccumRootName == m_kAccumRootName) || b->m_usNumAccumSlots != m_usNumAccumSlots)
    return false;
  for (int k = 0; k < 6; ++k)
    if (b->m_ausCount[k] != m_ausCount[k] || b->m_ausStart[k] != m_ausStart[k]) return false;
  for (std::uint16_t i = 0; i < m_usNumBindInfos; ++i)
    if (!(m_pkBindInfoList[i] == b->m_pkBindInfoList[i])) return false;
  return true;
}

void NiPoseBinding::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiPoseBinding"));
  strings->Add(NiDebugUInt("m_usNumTotalBindings", m_usNumTotalBindings));
  strings->Add(NiDebugUInt("m_usNumBindInfos", m_usNumBindInfos));
}
