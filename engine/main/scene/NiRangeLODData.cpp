#include "engine/main/scene/NiRangeLODData.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiLODNode.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiRangeLODData, NiLODData);

NiObject* NiRangeLODData::CreateObject(const char**, std::uint32_t) { return new NiRangeLODData; }

NiRangeLODData::~NiRangeLODData() { NiRawFree(m_pkRanges); }

void NiRangeLODData::SetNumRanges(std::uint32_t count) {
  if (count == m_uiNumRanges) return;
  Range* ranges = nullptr;
  if (count != 0) {
    ranges = static_cast<Range*>(NiRawAlloc(sizeof(Range) * count));
    if (ranges == nullptr) return;
    std::memset(ranges, 0, sizeof(Range) * count);
    const std::uint32_t kept = count < m_uiNumRanges ? count : m_uiNumRanges;
    if (kept != 0) std::memcpy(ranges, m_pkRanges, sizeof(Range) * kept);
  }
  NiRawFree(m_pkRanges);
  m_pkRanges = ranges;
  m_uiNumRanges = count;
}

void NiRangeLODData::SetRange(std::uint32_t index, float nearDistance, float farDistance) {
  if (index >= m_uiNumRanges) return;
  m_pkRanges[index].m_fNear = nearDistance;
  m_pkRanges[index].m_fFar = farDistance;
}

void NiRangeLODData::GetRange(std::uint32_t index, float& nearDistance, float& farDistance) const {
  if (index >= m_uiNumRanges) return;
  nearDistance = m_pkRanges[index].m_fNear;
  farDistance = m_pkRanges[index].m_fFar;
}

void NiRangeLODData::UpdateWorldData(NiLODNode* node) {
  if (node == nullptr) return;
  const float scale = node->GetWorldScale();
  m_kWorldCenter = node->GetWorldRotate() * (m_kCenter * scale) + node->GetWorldTranslate();
  for (std::uint32_t i = 0; i < m_uiNumRanges; ++i) {
    m_pkRanges[i].m_fWorldNear = m_pkRanges[i].m_fNear * scale;
    m_pkRanges[i].m_fWorldFar = m_pkRanges[i].m_fFar * scale;
  }
}

std::int32_t NiRangeLODData::GetLODLevel(const NiCamera* camera, NiLODNode*) {
  if (m_uiNumRanges == 0 || camera == nullptr) return -1;
  const float distance = std::fabs(
      (camera->GetWorldDirection() * (m_kWorldCenter - camera->GetWorldLocation())) * camera->GetLODAdjust());
  for (std::uint32_t i = 0; i < m_uiNumRanges; ++i) {
    if (m_pkRanges[i].m_fWorldNear <= distance && distance < m_pkRanges[i].m_fWorldFar) {
      return static_cast<std::int32_t>(i);
    }
  }
  return -1;
}

std::int32_t NiRangeLODData::ClampLevel(std::int32_t level) const {
  if (level < 0) return -1;
  const std::int32_t last = static_cast<std::int32_t>(m_uiNumRanges) - 1;
  return level > last ? last : level;
}

NiLODData* NiRangeLODData::Duplicate() {
  auto* copy = new NiRangeLODData;
  if (copy == nullptr) return nullptr;
  copy->m_kCenter = m_kCenter;
  copy->SetNumRanges(m_uiNumRanges);
  if (copy->m_uiNumRanges == m_uiNumRanges && m_uiNumRanges != 0) {
    std::memcpy(copy->m_pkRanges, m_pkRanges, sizeof(Range) * m_uiNumRanges);
  }
  return copy;
}

NiObject* NiRangeLODData::CreateCopy(NiCloneContext& context) {
  auto* copy = static_cast<NiRangeLODData*>(Duplicate());
  if (copy == nullptr) return nullptr;
  RegisterCopy(context, copy);
  copy->m_kWorldCenter = m_kWorldCenter;
  return copy;
}

void NiRangeLODData::LoadBinary(NiObjectStream& stream) {
  NiLODData::LoadBinary(stream);
  m_kCenter.LoadBinary(stream);
  std::uint32_t count = 0;
  if (!stream.ReadValue(count)) return;
  if (!stream.CheckCount(count, 2 * sizeof(float))) return;
  SetNumRanges(count);
  if (m_uiNumRanges != count) {
    stream.MarkInvalid();
    return;
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    stream.ReadValue(m_pkRanges[i].m_fNear);
    stream.ReadValue(m_pkRanges[i].m_fFar);
  }
}

void NiRangeLODData::SaveBinary(NiObjectStream& stream) {
  NiLODData::SaveBinary(stream);
  m_kCenter.SaveBinary(stream);
  stream.WriteValue(m_uiNumRanges);
  for (std::uint32_t i = 0; i < m_uiNumRanges; ++i) {
    stream.WriteValue(m_pkRanges[i].m_fNear);
    stream.WriteValue(m_pkRanges[i].m_fFar);
  }
}

bool NiRangeLODData::IsEqualTo(const NiObject* other) const {
  const auto* data = NiDynamicCast<NiRangeLODData>(other);
  if (data == nullptr || data->m_uiNumRanges != m_uiNumRanges) return false;
  for (std::uint32_t i = 0; i < m_uiNumRanges; ++i) {
    if (m_pkRanges[i].m_fNear != data->m_pkRanges[i].m_fNear ||
        m_pkRanges[i].m_fFar != data->m_pkRanges[i].m_fFar) {
      return false;
    }
  }
  return true;
}

void NiRangeLODData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  strings->Add(NiDebugHeader("NiRangeLODData"));
  strings->Add(m_kCenter.GetViewerString("m_kCenter"));
  strings->Add(m_kWorldCenter.GetViewerString("m_kWorldCenter"));
  for (std::uint32_t i = 0; i < m_uiNumRanges; ++i) {
    if (char* line = static_cast<char*>(NiRawAlloc(128))) {
      std::snprintf(line, 128, "range[%u] = %g   %g", i, static_cast<double>(m_pkRanges[i].m_fNear),
                    static_cast<double>(m_pkRanges[i].m_fFar));
      strings->Add(line);
    }
  }
}
