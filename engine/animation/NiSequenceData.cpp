#include "engine/animation/NiSequenceData.h"

#include <cmath>
#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiAVObjectPalette.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiSequenceData, NiObject);

namespace {

constexpr std::uint32_t V(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return NiObjectStream::MakeVersion(a, b, c, d);
}

bool IsMorphText(const NiFixedString& text) {
  const char* t = text.GetText();
  return t != nullptr && std::strncmp(t, "morph:", 6) == 0;
}

}  // namespace

NiObject* NiSequenceData::CreateObject(const char**, std::uint32_t) { return new NiSequenceData; }

NiSequenceData::NiSequenceData() = default;

NiSequenceData::~NiSequenceData() {
  delete[] m_pspEvaluatorArray;
  delete[] m_pkCallbacks;
  FreeLegacy();
}

void NiSequenceData::FreeLegacy() {
  delete[] m_pkLegacyBlocks;
  m_pkLegacyBlocks = nullptr;
  m_uiNumLegacyBlocks = 0;
  m_spLegacyPalette = nullptr;
}

void NiSequenceData::ResizeEvaluatorArray(std::uint32_t size) {
  NiEvaluatorPtr* fresh = size != 0 ? new NiEvaluatorPtr[size] : nullptr;
  const std::uint32_t keep = size < m_uiEvaluatorArraySize ? size : m_uiEvaluatorArraySize;
  for (std::uint32_t i = 0; i < keep; ++i) fresh[i] = m_pspEvaluatorArray[i];
  delete[] m_pspEvaluatorArray;
  m_pspEvaluatorArray = fresh;
  m_uiEvaluatorArraySize = size;
  if (m_uiNumEvaluators > size) m_uiNumEvaluators = size;
}

void NiSequenceData::AddEvaluator(NiEvaluator* evaluator) {
  if (evaluator == nullptr) return;
  if (m_uiNumEvaluators == m_uiEvaluatorArraySize) ResizeEvaluatorArray(m_uiEvaluatorArraySize * 2 + 4);
  m_pspEvaluatorArray[m_uiNumEvaluators++] = evaluator;
}

void NiSequenceData::AddActivationCallback(ActivationCallback* callback, NiObject* manager) {
  if (callback == nullptr) return;
  if (m_uiNumCallbacks == m_uiCallbackCapacity) {
    const std::uint32_t capacity = m_uiCallbackCapacity * 2 + 2;
    auto* fresh = new CallbackPair[capacity];
    for (std::uint32_t i = 0; i < m_uiNumCallbacks; ++i) fresh[i] = m_pkCallbacks[i];
    delete[] m_pkCallbacks;
    m_pkCallbacks = fresh;
    m_uiCallbackCapacity = capacity;
  }
  m_pkCallbacks[m_uiNumCallbacks++] = {callback, manager};
}

void NiSequenceData::RemoveActivationCallbacks(NiObject* manager, ActivationCallback* callback) {
  for (std::uint32_t i = 0; i < m_uiNumCallbacks;) {
    const CallbackPair& pair = m_pkCallbacks[i];
    if (pair.m_pkManager == manager && (callback == nullptr || pair.m_pkCallback == callback)) {
      m_pkCallbacks[i] = m_pkCallbacks[--m_uiNumCallbacks];
    } else {
      ++i;
    }
  }
}

float NiSequenceData::FindTextKeyTime(const char* text) const {
  if (text == nullptr || text[0] == '\0' || m_spTextKeys == nullptr) return NiQuatTransform::INVALID;
  const NiFixedString match(text);
  for (std::uint32_t i = 0; i < m_spTextKeys->GetNumKeys(); ++i) {
    if (m_spTextKeys->GetKeys()[i].m_kText == match) return m_spTextKeys->GetKeys()[i].m_fTime;
  }
  return NiQuatTransform::INVALID;
}

float NiSequenceData::ScaleTime(float time) const {
  float scaled = time * m_fFrequency;
  if (m_eCycleType == LOOP) {
    if (m_fDuration == 0.0f) {
      scaled = 0.0f;
    } else {
      scaled = std::fmod(scaled, m_fDuration);
      if (scaled < 0.0f) scaled += m_fDuration;
    }
  }
  if (scaled < 0.0f) scaled = 0.0f;
  if (scaled > m_fDuration) scaled = m_fDuration;
  return scaled;
}

bool NiSequenceData::HasMatchingMorphKeys(const NiTextKeyExtraData* other) const {
  return MorphKeysMatch(m_spTextKeys, other);
}

bool NiSequenceData::MorphKeysMatch(const NiTextKeyExtraData* mine, const NiTextKeyExtraData* other) {
  if (mine == nullptr || other == nullptr || mine->GetNumKeys() == 0 || other->GetNumKeys() == 0)
    return false;
  auto contains = [](const NiTextKeyExtraData* set, const NiFixedString& text) {
    for (std::uint32_t i = 0; i < set->GetNumKeys(); ++i)
      if (set->GetKeys()[i].m_kText == text) return true;
    return false;
  };
  bool any = false;
  for (std::uint32_t i = 0; i < other->GetNumKeys(); ++i) {
    const NiFixedString& text = other->GetKeys()[i].m_kText;
    if (!IsMorphText(text)) continue;
    any = true;
    if (!contains(mine, text)) return false;
  }
  if (!any) return false;
  for (std::uint32_t i = 0; i < mine->GetNumKeys(); ++i) {
    const NiFixedString& text = mine->GetKeys()[i].m_kText;
    if (IsMorphText(text) && !contains(other, text)) return false;
  }
  return true;
}

float NiSequenceData::MapMorphTime(const NiSequenceData* other, float time) const {
  if (other == nullptr) return 0.0f;
  return MapMorphTime(m_spTextKeys, m_fDuration, other->m_spTextKeys, other->m_fDuration,
                      other->m_spTextKeys != nullptr ? other->ScaleTime(time) : 0.0f);
}

float NiSequenceData::MapMorphTime(const NiTextKeyExtraData* mine, float duration,
                                   const NiTextKeyExtraData* keys, float otherDuration, float s) {
  if (keys == nullptr || mine == nullptr) return 0.0f;
  const NiTextKey *first = nullptr, *last = nullptr, *before = nullptr, *after = nullptr;
  for (std::uint32_t i = 0; i < keys->GetNumKeys(); ++i) {
    const NiTextKey& key = keys->GetKeys()[i];
    if (!IsMorphText(key.m_kText)) continue;
    if (first == nullptr) first = &key;
    last = &key;
    if (key.m_fTime < s) before = &key;
    if (key.m_fTime >= s && after == nullptr) after = &key;
  }
  // No morph key, or a time that orders against none (NaN).
  if (first == nullptr || (before == nullptr && after == nullptr)) return 0.0f;
  float base, span;
  bool wrapped;
  if (after != nullptr) {
    if (before != nullptr) {
      base = before->m_fTime;
    } else {
      base = last->m_fTime - otherDuration;
      before = last;
    }
    span = after->m_fTime - base;
    wrapped = false;
  } else {
    base = before->m_fTime;
    span = (otherDuration + first->m_fTime) - base;
    after = first;
    wrapped = true;
  }
  s -= base;
  const NiTextKey *kb = nullptr, *ka = nullptr;
  for (std::uint32_t i = 0; i < mine->GetNumKeys(); ++i) {
    const NiTextKey& key = mine->GetKeys()[i];
    if (kb == nullptr && key.m_kText == before->m_kText) kb = &key;
    if (ka == nullptr && key.m_kText == after->m_kText) ka = &key;
  }
  float m, o;
  if (ka != nullptr && ka == kb) {
    m = kb->m_fTime;
    o = ka->m_fTime;
    if (wrapped) {
      o += duration;
    } else {
      m -= duration;
    }
  } else {
    o = ka != nullptr ? ka->m_fTime : 0.0f;
    m = kb != nullptr ? kb->m_fTime : 0.0f;
    if (o < m) o += duration;
  }
  float result = span != 0.0f ? m + (o - m) * (s / span) : m;
  if (result < 0.0f) {
    result += duration;
  } else if (result > duration) {
    result -= duration;
  }
  return result;
}

void NiSequenceData::SortEvaluatorsByKind() {
  auto category = [](const NiEvaluator* e) -> int {
    if (e->IsTransformEvaluator()) {
      if (e->IsReferencedEvaluator()) return 7;
      for (std::uint32_t c = 0; c < 3; ++c)
        if (e->GetEvalChannelType(c) != 0) return 6;
      return 8;
    }
    if (e->IsReferencedEvaluator()) return 7;
    switch (e->GetEvalChannelType(0)) {
      case NiEvaluator::EVALINVALIDCHANNEL:
        return 7;
      case NiEvaluator::EVALCOLORCHANNEL:
        return 1;
      case NiEvaluator::EVALBOOLCHANNEL:
        return 2;
      case NiEvaluator::EVALFLOATCHANNEL:
        return 3;
      case NiEvaluator::EVALPOINT3CHANNEL:
        return 4;
      default:
        return 5;
    }
  };
  NiEvaluatorPtr* sorted = m_uiEvaluatorArraySize != 0 ? new NiEvaluatorPtr[m_uiEvaluatorArraySize] : nullptr;
  std::uint32_t count = 0;
  for (int c = 1; c <= 8; ++c) {
    for (std::uint32_t i = 0; i < m_uiNumEvaluators; ++i) {
      NiEvaluator* e = m_pspEvaluatorArray[i];
      if (e != nullptr && category(e) == c) sorted[count++] = e;
    }
  }
  delete[] m_pspEvaluatorArray;
  m_pspEvaluatorArray = sorted;
  m_uiNumEvaluators = count;
}

std::uint32_t NiSequenceData::ComputeScratchPadSize(bool cumulative, NiAVObjectPalette* palette,
                                                    std::uint32_t& uniqueBasisCount) const {
  std::uint32_t fill = 0, records = 0;
  std::uint32_t segments[NiEvaluatorSPData::SPBMAXSCRATCHPADBLOCKS] = {};
  const NiBSplineBasisData* seen[16] = {};
  uniqueBasisCount = 0;
  for (std::uint32_t i = 0; i < m_uiNumEvaluators; ++i) {
    const NiEvaluator* e = m_pspEvaluatorArray[i];
    if (e == nullptr) continue;
    const bool transform = e->IsTransformEvaluator();
    const std::uint32_t channels = transform ? 3 : 1;
    const bool force = cumulative && transform && m_kAccumRootName.Exists() &&
                       m_kAccumRootName == e->GetIDTag().GetAVObjectName();
    bool sharedCounted = false;
    for (std::uint32_t c = 0; c < channels; ++c) {
      std::uint32_t size = 0;
      bool shared = false;
      NiEvaluatorSPData::SegmentKind kind = NiEvaluatorSPData::SPBNONE;
      NiBSplineBasisData* basis = nullptr;
      if (!e->GetChannelScratchPadInfo(c, force, palette, size, shared, kind, basis)) continue;
      if (!sharedCounted) fill += size;
      if (shared) sharedCounted = true;
      ++records;
      if (kind < NiEvaluatorSPData::SPBMAXSCRATCHPADBLOCKS) ++segments[kind];
      if (basis != nullptr) {
        bool known = false;
        for (std::uint32_t b = 0; b < uniqueBasisCount && b < 16; ++b) known = known || seen[b] == basis;
        if (!known) {
          if (uniqueBasisCount < 16) seen[uniqueBasisCount] = basis;
          ++uniqueBasisCount;
        }
      }
    }
  }
  std::uint32_t total = fill + records * NiEvaluatorSPData::ItemSize(NiEvaluatorSPData::SPBEVALUATORSPDATA) +
                        uniqueBasisCount * NiEvaluatorSPData::ItemSize(NiEvaluatorSPData::SPBBASISDATA);
  for (std::uint32_t k = NiEvaluatorSPData::SPBLINEARCOLORSEGMENT;
       k < NiEvaluatorSPData::SPBMAXSCRATCHPADBLOCKS; ++k)
    total += segments[k] * NiEvaluatorSPData::ItemSize(k);
  return total;
}

NiPointer<NiSequenceData> NiSequenceData::FindInStream(const NiObjectStream& stream, const char* name) {
  for (std::uint32_t i = 0; i < stream.GetTopLevelObjectCount(); ++i) {
    auto* data = NiDynamicCast<NiSequenceData>(stream.GetTopLevelObjectAt(i));
    if (data != nullptr && name != nullptr && data->m_kName.Equals(name)) return data;
  }
  return nullptr;
}

NiPointer<NiSequenceData> NiSequenceData::TakeFromStream(const NiObjectStream& stream, std::uint32_t index) {
  if (index >= stream.GetTopLevelObjectCount()) return nullptr;
  return NiDynamicCast<NiSequenceData>(stream.GetTopLevelObjectAt(index));
}

// --- Copies ----------------------------------------------------------------------------------

NiObject* NiSequenceData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiSequenceData;
  RegisterCopy(context, copy);
  copy->m_kName = m_kName;
  copy->ResizeEvaluatorArray(m_uiNumEvaluators);
  for (std::uint32_t i = 0; i < m_uiNumEvaluators; ++i) {
    NiEvaluator* e = m_pspEvaluatorArray[i];
    copy->m_pspEvaluatorArray[i] =
        e != nullptr ? static_cast<NiEvaluator*>(e->FindOrCreateCopy(context)) : nullptr;
  }
  copy->m_uiNumEvaluators = m_uiNumEvaluators;
  copy->m_spTextKeys = m_spTextKeys;
  copy->m_fDuration = m_fDuration;
  copy->m_eCycleType = m_eCycleType;
  copy->m_fFrequency = m_fFrequency;
  copy->m_kAccumRootName = m_kAccumRootName;
  copy->m_uiAccumFlags = m_uiAccumFlags;
  return copy;
}

void NiSequenceData::FixUpCopy(NiCloneContext& context) {
  NiObject::FixUpCopy(context);
  NiObject* found = nullptr;
  if (!context.m_kCopies.GetAt(this, found)) return;
  for (std::uint32_t i = 0; i < m_uiNumEvaluators; ++i)
    if (m_pspEvaluatorArray[i] != nullptr) m_pspEvaluatorArray[i]->FixUpCopy(context);
}

// --- Stream ----------------------------------------------------------------------------------

void NiSequenceData::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  const std::uint32_t version = stream.GetFileVersion();
  m_uiLoadVersion = version;
  ResizeEvaluatorArray(0);
  m_uiNumEvaluators = 0;
  FreeLegacy();
  if (version >= V(20, 5, 0, 2)) {
    stream.ReadString(m_kName);
    std::uint32_t count = 0;
    stream.ReadValue(count);
    if (!stream.CheckCount(count, 4)) return;
    ResizeEvaluatorArray(count);
    m_uiNumEvaluators = count;
    for (std::uint32_t i = 0; i < count; ++i) stream.ReadLinkID();
    stream.ReadLinkID();
    stream.ReadValue(m_fDuration);
    stream.ReadValue(m_eCycleType);
    stream.ReadValue(m_fFrequency);
    stream.ReadString(m_kAccumRootName);
    stream.ReadValue(m_uiAccumFlags);
    return;
  }
  if (version < V(10, 1, 0, 113)) {
    // Identities of such blocks are palette offsets without a palette:
    // they cannot be converted, so the data is refused.
    stream.MarkInvalid();
    return;
  }
  stream.LoadFixedString(m_kName);
  std::uint32_t blocks = 0, growth = 0;
  stream.ReadValue(blocks);
  stream.ReadValue(growth);
  if (!stream.CheckCount(blocks, 4)) return;
  if (blocks != 0) m_pkLegacyBlocks = new LegacyBlock[blocks];
  m_uiNumLegacyBlocks = blocks;
  const bool newest = version == V(20, 5, 0, 1);
  for (std::uint32_t i = 0; i < blocks && !stream.IsInvalid(); ++i) {
    LegacyBlock& block = m_pkLegacyBlocks[i];
    stream.ReadLinkID();               // interpolator
    if (!newest) stream.ReadLinkID();  // controller, ignored
    if (newest || version >= V(20, 1, 0, 1)) {
      block.m_kIDTag.LoadBinary(stream);
    } else {
      stream.ReadLinkID();  // the block's palette, ignored
      for (auto& offset : block.m_auiOffsets) stream.ReadValue(offset);
    }
  }
  if (newest) {
    stream.ReadLinkID();
    stream.ReadValue(m_fDuration);
    stream.ReadValue(m_eCycleType);
    stream.ReadValue(m_fFrequency);
    stream.ReadString(m_kAccumRootName);
    stream.ReadValue(m_uiAccumFlags);
    m_uiAccumFlags &= ~0x8000u;
    return;
  }
  float ignored = 0.0f;
  stream.ReadValue(ignored);  // weight
  stream.ReadLinkID();        // text keys
  stream.ReadValue(m_eCycleType);
  stream.ReadValue(m_fFrequency);
  if (version < V(10, 3, 0, 1)) stream.ReadValue(ignored);  // phase
  float begin = 0.0f, end = 0.0f;
  stream.ReadValue(begin);
  stream.ReadValue(end);
  m_fDuration = end - begin;
  stream.ReadLinkID();  // manager, dropped
  stream.LoadFixedString(m_kAccumRootName);
  m_uiAccumFlags = 0;
  if (version >= V(20, 3, 0, 8)) stream.ReadValue(m_uiAccumFlags);
  if (version >= V(10, 1, 0, 113) && version <= V(20, 1, 0, 0)) stream.ReadLinkID();
}

void NiSequenceData::ResolveLinks(NiObjectStream& stream) {
  NiObject::ResolveLinks(stream);
  const std::uint32_t version = m_uiLoadVersion;
  if (version >= V(20, 5, 0, 2)) {
    for (std::uint32_t i = 0; i < m_uiNumEvaluators; ++i)
      m_pspEvaluatorArray[i] = stream.ResolveNextLinkAs<NiEvaluator>();
    m_spTextKeys = stream.ResolveNextLinkAs<NiTextKeyExtraData>();
    return;
  }
  const bool newest = version == V(20, 5, 0, 1);
  for (std::uint32_t i = 0; i < m_uiNumLegacyBlocks; ++i) {
    m_pkLegacyBlocks[i].m_spInterpolator = stream.ResolveNextLinkAs<NiInterpolator>();
    if (!newest) stream.ResolveNextLink();
    if (!newest && version < V(20, 1, 0, 1)) stream.ResolveNextLink();
  }
  m_spTextKeys = stream.ResolveNextLinkAs<NiTextKeyExtraData>();
  if (newest) return;
  stream.ResolveNextLink();  // the manager is dropped
  if (version >= V(10, 1, 0, 113) && version <= V(20, 1, 0, 0))
    m_spLegacyPalette = stream.ResolveNextLinkAs<NiStringPalette>();
}

void NiSequenceData::AfterLinks(NiObjectStream& stream) {
  NiObject::AfterLinks(stream);
  if (m_uiLoadVersion >= V(20, 5, 0, 2)) return;
  if (m_spLegacyPalette != nullptr) {
    for (std::uint32_t i = 0; i < m_uiNumLegacyBlocks; ++i) {
      LegacyBlock& block = m_pkLegacyBlocks[i];
      NiFixedString texts[5];
      for (int t = 0; t < 5; ++t) {
        const char* text = m_spLegacyPalette->GetText(block.m_auiOffsets[t]);
        if (text != nullptr) texts[t] = text;
      }
      block.m_kIDTag.SetTags(texts[0], texts[1], texts[2], texts[3], texts[4]);
    }
  }
  // The blocks' interpolators turn into evaluators through their own
  // conversion; a block without one adds nothing.
  ResizeEvaluatorArray(m_uiNumLegacyBlocks);
  m_uiNumEvaluators = 0;
  SortEvaluatorsByKind();
  FreeLegacy();
}

bool NiSequenceData::RegisterForSave(NiObjectStream& stream) {
  if (!NiObject::RegisterForSave(stream)) return false;
  for (std::uint32_t i = 0; i < m_uiNumEvaluators; ++i)
    if (m_pspEvaluatorArray[i] != nullptr) m_pspEvaluatorArray[i]->RegisterForSave(stream);
  if (m_spTextKeys != nullptr) m_spTextKeys->RegisterForSave(stream);
  stream.RegisterString(m_kName);
  stream.RegisterString(m_kAccumRootName);
  return true;
}

void NiSequenceData::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteString(m_kName);
  stream.WriteValue(m_uiNumEvaluators);
  for (std::uint32_t i = 0; i < m_uiNumEvaluators; ++i) stream.WriteLinkID(m_pspEvaluatorArray[i]);
  stream.WriteLinkID(m_spTextKeys);
  stream.WriteValue(m_fDuration);
  stream.WriteValue(m_eCycleType);
  stream.WriteValue(m_fFrequency);
  stream.WriteString(m_kAccumRootName);
  stream.WriteValue(m_uiAccumFlags);
}

bool NiSequenceData::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* data = static_cast<const NiSequenceData*>(other);
  if (!(m_kName == data->m_kName) || m_uiNumEvaluators != data->m_uiNumEvaluators) return false;
  for (std::uint32_t i = 0; i < m_uiNumEvaluators; ++i) {
    const NiEvaluator* a = m_pspEvaluatorArray[i];
    const NiEvaluator* b = data->m_pspEvaluatorArray[i];
    if ((a == nullptr) != (b == nullptr)) return false;
    if (a != nullptr && !a->IsEqualTo(b)) return false;
  }
  if ((m_spTextKeys == nullptr) != (data->m_spTextKeys == nullptr)) return false;
  if (m_spTextKeys != nullptr && !m_spTextKeys->IsEqualTo(data->m_spTextKeys)) return false;
  return m_fDuration == data->m_fDuration && m_eCycleType == data->m_eCycleType &&
         m_fFrequency == data->m_fFrequency && m_kAccumRootName == data->m_kAccumRootName &&
         m_uiAccumFlags == data->m_uiAccumFlags;
}

void NiSequenceData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiSequenceData"));
  strings->Add(NiDebugText("m_kName", m_kName.GetText() != nullptr ? m_kName.GetText() : "NULL"));
  strings->Add(NiDebugUInt("m_uiNumEvaluators", m_uiNumEvaluators));
  strings->Add(NiDebugFloat("m_fDuration", m_fDuration));
  strings->Add(NiDebugUInt("m_eCycleType", m_eCycleType));
  strings->Add(NiDebugFloat("m_fFrequency", m_fFrequency));
  strings->Add(NiDebugText("m_kAccumRootName",
                           m_kAccumRootName.GetText() != nullptr ? m_kAccumRootName.GetText() : "NULL"));
  strings->Add(NiDebugUInt("m_uiAccumFlags", m_uiAccumFlags));
}
