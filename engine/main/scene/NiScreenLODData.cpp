#include "engine/main/scene/NiScreenLODData.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiLODNode.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiScreenLODData, NiLODData);

NiObject* NiScreenLODData::CreateObject(const char**, std::uint32_t) { return new NiScreenLODData; }

NiScreenLODData::~NiScreenLODData() { NiRawFree(m_pfProportions); }

void NiScreenLODData::SetNumProportions(std::uint32_t count) {
  if (count == m_uiNumProportions) return;
  float* proportions = nullptr;
  if (count != 0) {
    proportions = static_cast<float*>(NiRawAlloc(sizeof(float) * count));
    if (proportions == nullptr) return;
    std::memset(proportions, 0, sizeof(float) * count);
    const std::uint32_t kept = std::min(count, m_uiNumProportions);
    if (kept != 0) std::memcpy(proportions, m_pfProportions, sizeof(float) * kept);
  }
  NiRawFree(m_pfProportions);
  m_pfProportions = proportions;
  m_uiNumProportions = count;
}

void NiScreenLODData::UpdateWorldData(NiLODNode* node) {
  if (node == nullptr) return;
  if (m_kBound.m_fRadius != 0.0f) {
    m_kWorldBound.Transform(m_kBound, node->GetWorldTransform());
    return;
  }
  m_kWorldBound = NiSphereBound();
  bool first = true;
  for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) {
    const NiAVObject* child = node->GetAt(i);
    if (child == nullptr) continue;
    if (first) {
      m_kWorldBound = child->GetWorldBound();
      first = false;
    } else {
      m_kWorldBound.Merge(child->GetWorldBound());
    }
  }
  NiPlacement inverse;
  node->GetWorldTransform().Invert(inverse);
  m_kBound.Transform(m_kWorldBound, inverse);
}

std::int32_t NiScreenLODData::GetLODLevel(const NiCamera* camera, NiLODNode*) {
  if (camera == nullptr) return 0;
  const float distance = (m_kWorldBound.m_kCenter - camera->GetWorldLocation()).Length();
  float radius = m_kWorldBound.m_fRadius;
  if (radius > distance || distance <= 0.000001f) return 0;
  const NiViewFrustum& frustum = camera->GetViewFrustum();
  if (!frustum.m_bOrtho) radius /= distance;
  if (m_uiNumProportions == 0) return 0;
  const float proportion =
      camera->GetLODAdjust() * radius *
      std::max(2.0f / (frustum.m_fTop - frustum.m_fBottom), 2.0f / (frustum.m_fRight - frustum.m_fLeft));
  for (std::uint32_t i = 0; i < m_uiNumProportions; ++i) {
    if (m_pfProportions[i] <= proportion) return static_cast<std::int32_t>(i);
  }
  return static_cast<std::int32_t>(m_uiNumProportions);
}

std::int32_t NiScreenLODData::ClampLevel(std::int32_t level) const {
  if (level < 0) return 0;
  const std::int32_t last = static_cast<std::int32_t>(m_uiNumProportions);
  return level > last ? last : level;
}

NiLODData* NiScreenLODData::Duplicate() {
  auto* copy = new NiScreenLODData;
  if (copy == nullptr) return nullptr;
  copy->m_kBound = m_kBound;
  copy->SetNumProportions(m_uiNumProportions);
  if (copy->m_uiNumProportions == m_uiNumProportions && m_uiNumProportions != 0) {
    std::memcpy(copy->m_pfProportions, m_pfProportions, sizeof(float) * m_uiNumProportions);
  }
  return copy;
}

NiObject* NiScreenLODData::CreateCopy(NiCloneContext& context) {
  NiLODData* copy = Duplicate();
  if (copy != nullptr) RegisterCopy(context, copy);
  return copy;
}

void NiScreenLODData::LoadBinary(NiObjectStream& stream) {
  NiLODData::LoadBinary(stream);
  m_kBound.LoadBinary(stream);
  if (stream.GetFileVersion() < NiObjectStream::MakeVersion(20, 4, 0, 13)) {
    NiSphereBound discarded;
    discarded.LoadBinary(stream);
  }
  std::uint32_t count = 0;
  if (!stream.ReadValue(count)) return;
  if (!stream.CheckCount(count, sizeof(float))) return;
  SetNumProportions(count);
  if (m_uiNumProportions != count) {
    stream.MarkInvalid();
    return;
  }
  stream.ReadFloats(m_pfProportions, count);
}

void NiScreenLODData::SaveBinary(NiObjectStream& stream) {
  NiLODData::SaveBinary(stream);
  m_kBound.SaveBinary(stream);
  stream.WriteValue(m_uiNumProportions);
  stream.WriteFloats(m_pfProportions, m_uiNumProportions);
}

bool NiScreenLODData::IsEqualTo(const NiObject* other) const {
  const auto* data = NiDynamicCast<NiScreenLODData>(other);
  if (data == nullptr || data->m_kBound != m_kBound || data->m_uiNumProportions != m_uiNumProportions) {
    return false;
  }
  for (std::uint32_t i = 0; i < m_uiNumProportions; ++i) {
    if (m_pfProportions[i] != data->m_pfProportions[i]) return false;
  }
  return true;
}

void NiScreenLODData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  strings->Add(NiDebugHeader("NiScreenLODData"));
  strings->Add(m_kBound.GetViewerString("Bound"));
  strings->Add(m_kWorldBound.GetViewerString("World Bound"));
  for (std::uint32_t i = 0; i < m_uiNumProportions; ++i) {
    if (char* line = static_cast<char*>(NiRawAlloc(128))) {
      std::snprintf(line, 128, "Proportion[%u] = %g", i, static_cast<double>(m_pfProportions[i]));
      strings->Add(line);
    }
  }
}
