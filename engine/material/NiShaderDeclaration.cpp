#include "engine/material/NiShaderDeclaration.h"

#include <new>

#include "engine/main/shader/NiSemanticAdapterTable.h"

NiImplementType(NiShaderDeclaration, NiObject);

NiFixedString NiShaderDeclaration::ms_akUsageNames[kUsageCount];

namespace {

constexpr const char* kUsageTexts[NiShaderDeclaration::kUsageCount] = {
    "POSITION", "BLENDWEIGHT", "BLENDINDICES", "NORMAL", "PSIZE", "TEXCOORD", "TANGENT",
    "BINORMAL", "TESSFACTOR",  "POSITIONT",    "COLOR",  "FOG",   "DEPTH",    "SAMPLE"};

enum Usage : std::uint32_t {
  USAGE_POSITION = 0,
  USAGE_BLENDWEIGHT = 1,
  USAGE_BLENDINDICES = 2,
  USAGE_NORMAL = 3,
  USAGE_TEXCOORD = 5,
  USAGE_TANGENT = 6,
  USAGE_BINORMAL = 7,
  USAGE_COLOR = 10,
};

constexpr std::uint32_t kBlendWeightParameter = 8;
constexpr std::uint32_t kFloat3 = 2;

}  // namespace

void NiShaderDeclaration::InitUsageNames() {
  for (std::uint32_t i = 0; i < kUsageCount; ++i) ms_akUsageNames[i] = kUsageTexts[i];
}

void NiShaderDeclaration::ReleaseUsageNames() {
  for (NiFixedString& name : ms_akUsageNames) name = NiFixedString();
}

const NiFixedString& NiShaderDeclaration::GetUsageName(std::uint32_t usage) {
  static const NiFixedString kNone;
  return usage < kUsageCount ? ms_akUsageNames[usage] : kNone;
}

std::uint32_t NiShaderDeclaration::GetComponentCount(std::uint32_t dataType) {
  return NiSemanticAdapterTable::GetComponentCountOfType(dataType);
}

bool NiShaderDeclaration::GetParameterUsage(std::uint32_t parameter, std::uint32_t& usage,
                                            std::uint32_t& usageIndex) {
  if (parameter <= 7) {
    usage = USAGE_POSITION;
    usageIndex = parameter;
  } else if (parameter == 8) {
    usage = USAGE_BLENDWEIGHT;
    usageIndex = 0;
  } else if (parameter == 9) {
    usage = USAGE_BLENDINDICES;
    usageIndex = 0;
  } else if (parameter == 10) {
    usage = USAGE_NORMAL;
    usageIndex = 0;
  } else if (parameter == 11) {
    usage = USAGE_COLOR;
    usageIndex = 0;
  } else if (parameter >= 12 && parameter <= 19) {
    usage = USAGE_TEXCOORD;
    usageIndex = parameter - 12;
  } else if (parameter == 20) {
    usage = USAGE_TANGENT;
    usageIndex = 0;
  } else if (parameter == 21) {
    usage = USAGE_BINORMAL;
    usageIndex = 0;
  } else if (parameter >= 24 && parameter <= 26) {
    usage = USAGE_TEXCOORD;
    usageIndex = parameter - 24;
  } else {
    return false;
  }
  return true;
}

NiShaderDeclaration* NiShaderDeclaration::Create(std::uint32_t maxEntries, std::uint32_t streamCount) {
  auto* declaration = new NiShaderDeclaration;
  if (declaration == nullptr) return nullptr;
  declaration->m_pkStreams = new (std::nothrow) Stream[streamCount == 0 ? 1 : streamCount];
  if (declaration->m_pkStreams == nullptr) return declaration;
  declaration->m_uiStreamCount = streamCount;
  declaration->m_uiMaxEntries = maxEntries;
  for (std::uint32_t s = 0; s < streamCount; ++s) {
    Entry* entries = new (std::nothrow) Entry[maxEntries == 0 ? 1 : maxEntries];
    if (entries == nullptr) {
      declaration->m_uiMaxEntries = 0;
      continue;
    }
    for (std::uint32_t e = 0; e < maxEntries; ++e) entries[e].m_kUsageName = "POSITION";
    declaration->m_pkStreams[s].m_pkEntries = entries;
  }
  return declaration;
}

NiShaderDeclaration::~NiShaderDeclaration() {
  if (m_pkStreams != nullptr) {
    for (std::uint32_t s = 0; s < m_uiStreamCount; ++s) delete[] m_pkStreams[s].m_pkEntries;
  }
  delete[] m_pkStreams;
}

const NiShaderDeclaration::Entry* NiShaderDeclaration::GetEntry(std::uint32_t stream,
                                                                std::uint32_t entryIndex) const {
  if (stream >= m_uiStreamCount || entryIndex >= m_uiMaxEntries) return nullptr;
  const Entry* entries = m_pkStreams[stream].m_pkEntries;
  return entries != nullptr ? &entries[entryIndex] : nullptr;
}

bool NiShaderDeclaration::SetEntry(std::uint32_t entryIndex, std::uint32_t parameter, std::uint32_t dataType,
                                   std::uint32_t stream) {
  std::uint32_t usage = 0;
  std::uint32_t usageIndex = 0;
  if (!GetParameterUsage(parameter, usage, usageIndex)) return false;
  const NiFixedString& name =
      ms_akUsageNames[usage].Exists() ? ms_akUsageNames[usage] : NiFixedString(kUsageTexts[usage]);
  return SetEntryFull(stream, entryIndex, parameter, dataType, name, usageIndex, 0);
}

bool NiShaderDeclaration::SetEntryFull(std::uint32_t stream, std::uint32_t entryIndex,
                                       std::uint32_t parameter, std::uint32_t dataType,
                                       const NiFixedString& usageName, std::uint32_t usageIndex,
                                       std::uint32_t extra) {
  if (entryIndex >= m_uiMaxEntries || stream >= m_uiStreamCount) return false;
  Entry* entries = m_pkStreams[stream].m_pkEntries;
  if (entries == nullptr) return false;
  Entry& entry = entries[entryIndex];
  if (entry.m_iParameter == static_cast<std::int32_t>(parameter) && entry.m_uiDataType == dataType &&
      entry.m_kUsageName == usageName && entry.m_uiUsageIndex == usageIndex && entry.m_uiExtra == extra) {
    return true;
  }
  entry.m_iParameter = static_cast<std::int32_t>(parameter);
  entry.m_uiDataType = dataType;
  entry.m_kUsageName = usageName;
  entry.m_uiUsageIndex = usageIndex;
  entry.m_uiExtra = extra;
  if (m_pkStreams[stream].m_uiEntryCount < entryIndex + 1)
    m_pkStreams[stream].m_uiEntryCount = entryIndex + 1;
  if (parameter == kBlendWeightParameter) entry.m_uiDataType = kFloat3;
  MarkAsModified();
  return true;
}

bool NiShaderDeclaration::RemoveEntry(std::uint32_t entryIndex, std::uint32_t stream) {
  if (entryIndex >= m_uiMaxEntries || stream >= m_uiStreamCount) return false;
  Entry* entries = m_pkStreams[stream].m_pkEntries;
  if (entries == nullptr) return false;
  entries[entryIndex].m_iParameter = -1;
  entries[entryIndex].m_uiDataType = kUnusedDataType;
  MarkAsModified();
  return true;
}
