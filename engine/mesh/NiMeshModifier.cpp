#include "engine/mesh/NiMeshModifier.h"

#include <algorithm>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiProcessorInfo.h"

NiImplementType(NiMeshModifier, NiObject);

namespace {

void AddOnce(std::vector<NiSyncPoint>& list, NiSyncPoint code) {
  if (std::find(list.begin(), list.end(), code) == list.end()) list.push_back(code);
}

std::uint32_t RemoveSwapLast(std::vector<NiSyncPoint>& list, NiSyncPoint code) {
  std::uint32_t i = 0;
  while (i < list.size() && list[i] != code) ++i;
  if (i < list.size()) {
    list[i] = list.back();
    list.pop_back();
  }
  return i;
}

// Reads a u32 count and that many codes; false on a damaged record.
bool ReadPoints(NiObjectStream& stream, std::vector<NiSyncPoint>& list) {
  list.clear();
  std::uint32_t count = 0;
  if (!stream.ReadValue(count)) return false;
  if (!stream.CheckCount(count, 2)) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    NiSyncPoint code = 0;
    if (!stream.ReadValue(code)) return false;
    list.push_back(code);
  }
  return true;
}

bool AllMatch(const std::vector<NiSyncPoint>& mine, const std::vector<NiSyncPoint>& theirs) {
  for (NiSyncPoint code : mine) {
    if (!NiMeshModifier::ListMatches(theirs, code)) return false;
  }
  return true;
}

}  // namespace

bool NiMeshModifier::ListMatches(const std::vector<NiSyncPoint>& list, NiSyncPoint code) {
  if (code == SyncAny) return !list.empty();
  return std::find(list.begin(), list.end(), code) != list.end();
}

void NiMeshModifier::AddSubmitSyncPoint(NiSyncPoint code) { AddOnce(m_kSubmitPoints, code); }
std::uint32_t NiMeshModifier::RemoveSubmitSyncPoint(NiSyncPoint code) {
  return RemoveSwapLast(m_kSubmitPoints, code);
}
void NiMeshModifier::AddCompleteSyncPoint(NiSyncPoint code) { AddOnce(m_kCompletePoints, code); }
std::uint32_t NiMeshModifier::RemoveCompleteSyncPoint(NiSyncPoint code) {
  return RemoveSwapLast(m_kCompletePoints, code);
}

bool NiMeshModifier::MeetsRequirementsOnCurrentPlatform(NiMesh* mesh) const {
  std::uint32_t platform = 5;
  const NiProcessorInfo* info = NiProcessorInfo::Get();
  if (info != nullptr && info->GetPlatformOverride()) {
    platform = info->GetPlatformCode();
  } else if (const NiRenderer* renderer = NiRenderer::GetRenderer()) {
    platform = renderer->GetPlatformID();
  }
  return MeetsRequirements(mesh, platform);
}

void NiMeshModifier::CopyMembers(NiMeshModifier* copy, NiCloneContext& context) {
  RegisterCopy(context, copy);
  for (NiSyncPoint code : m_kSubmitPoints) copy->m_kSubmitPoints.push_back(code);
  for (NiSyncPoint code : m_kCompletePoints) copy->m_kCompletePoints.push_back(code);
}

void NiMeshModifier::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  if (!ReadPoints(stream, m_kSubmitPoints)) return;
  ReadPoints(stream, m_kCompletePoints);
}

void NiMeshModifier::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteValue(static_cast<std::uint32_t>(m_kSubmitPoints.size()));
  for (NiSyncPoint code : m_kSubmitPoints) stream.WriteValue(code);
  stream.WriteValue(static_cast<std::uint32_t>(m_kCompletePoints.size()));
  for (NiSyncPoint code : m_kCompletePoints) stream.WriteValue(code);
}

bool NiMeshModifier::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* modifier = NiDynamicCast<NiMeshModifier>(other);
  if (modifier == nullptr) return false;
  return AllMatch(m_kSubmitPoints, modifier->m_kSubmitPoints) &&
         AllMatch(modifier->m_kSubmitPoints, m_kSubmitPoints) &&
         AllMatch(m_kCompletePoints, modifier->m_kCompletePoints) &&
         AllMatch(modifier->m_kCompletePoints, m_kCompletePoints);
}

void NiMeshModifier::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiMeshModifier"));
  for (NiSyncPoint code : m_kSubmitPoints) strings->Add(NiDebugText("Submit Sync", NiSyncPointName(code)));
  for (NiSyncPoint code : m_kCompletePoints)
    strings->Add(NiDebugText("Complete Sync", NiSyncPointName(code)));
}
