#include "engine/animation/NiMorphData.h"

#include <cstdio>
#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiMorphData, NiObject);

NiObject* NiMorphData::CreateObject(const char**, std::uint32_t) { return new NiMorphData; }

NiMorphData::~NiMorphData() { FreeTargets(); }

void NiMorphData::FreeTargets() {
  for (std::uint32_t i = 0; i < m_uiNumTargets; ++i) NiRawFree(m_pkTargets[i].m_pkTargetVerts);
  delete[] m_pkTargets;
  m_pkTargets = nullptr;
  m_uiNumTargets = 0;
  m_uiNumVertsPerTarget = 0;
}

bool NiMorphData::SetTargets(std::uint32_t targets, std::uint32_t vertsPerTarget, bool relative) {
  FreeTargets();
  m_bRelativeTargets = relative;
  if (targets == 0) return true;
  m_pkTargets = new MorphTarget[targets];
  m_uiNumTargets = targets;
  m_uiNumVertsPerTarget = vertsPerTarget;
  for (std::uint32_t i = 0; i < targets && vertsPerTarget != 0; ++i) {
    m_pkTargets[i].m_pkTargetVerts =
        static_cast<NiPoint3*>(NiRawAlloc(sizeof(NiPoint3) * std::size_t{vertsPerTarget}));
    if (m_pkTargets[i].m_pkTargetVerts == nullptr) return false;
    std::memset(static_cast<void*>(m_pkTargets[i].m_pkTargetVerts), 0,
                sizeof(NiPoint3) * std::size_t{vertsPerTarget});
  }
  return true;
}

void NiMorphData::SetTargetName(std::uint32_t index, const char* name) {
  if (index < m_uiNumTargets) m_pkTargets[index].m_kName = name;
}

void NiMorphData::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  FreeTargets();
  std::uint32_t targets = 0, verts = 0;
  stream.ReadValue(targets);
  stream.ReadValue(verts);
  bool relative = false;
  stream.ReadBool(relative);
  m_bRelativeTargets = relative;
  if (stream.IsInvalid() || targets == 0) return;
  const std::uint32_t version = stream.GetFileVersion();
  const bool named = version >= NiObjectStream::MakeVersion(10, 1, 0, 104);
  // Each target holds at least its vertices, and a name or a key count.
  const std::uint64_t perTarget = std::uint64_t{verts} * 12 + 4;
  if (perTarget > 0xFFFFFFFFu || !stream.CheckCount(targets, static_cast<std::uint32_t>(perTarget))) return;
  if (!SetTargets(targets, verts, relative)) {
    stream.MarkInvalid();
    return;
  }
  for (std::uint32_t i = 0; i < targets && !stream.IsInvalid(); ++i) {
    MorphTarget& target = m_pkTargets[i];
    if (named) {
      stream.LoadFixedString(target.m_kName);
      if (version <= NiObjectStream::MakeVersion(20, 1, 0, 2)) stream.ReadValue(target.m_fLegacyWeight);
    } else {
      NiKeyCurve curve(KEY_FLOAT);
      if (!curve.Load(stream)) break;
      if (curve.GetNumKeys() != 0) {
        target.m_spLegacyKeys = new NiFloatData;
        target.m_spLegacyKeys->ReplaceKeys(curve.GetKeys(), curve.GetNumKeys(), curve.GetType());
        curve.Set(nullptr, 0, INTERP_NONE);  // the data object owns the keys now
      }
      char name[256];
      std::snprintf(name, sizeof(name), "MT %u", i);
      target.m_kName = name;
    }
    if (verts != 0) stream.ReadArray(target.m_pkTargetVerts, verts * 3, 4);
  }
}

bool NiMorphData::RegisterForSave(NiObjectStream& stream) {
  if (!NiObject::RegisterForSave(stream)) return false;
  for (std::uint32_t i = 0; i < m_uiNumTargets; ++i) stream.RegisterString(m_pkTargets[i].m_kName);
  return true;
}

void NiMorphData::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteValue(m_uiNumTargets);
  stream.WriteValue(m_uiNumVertsPerTarget);
  stream.WriteBool(m_bRelativeTargets);
  for (std::uint32_t i = 0; i < m_uiNumTargets; ++i) {
    stream.WriteString(m_pkTargets[i].m_kName);
    if (m_uiNumVertsPerTarget != 0)
      stream.WriteArray(m_pkTargets[i].m_pkTargetVerts, m_uiNumVertsPerTarget * 3, 4);
  }
}

bool NiMorphData::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* data = static_cast<const NiMorphData*>(other);
  return m_uiNumTargets == data->m_uiNumTargets && m_uiNumVertsPerTarget == data->m_uiNumVertsPerTarget &&
         m_bRelativeTargets == data->m_bRelativeTargets;
}

void NiMorphData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiMorphData"));
  strings->Add(NiDebugUInt("m_uiNumTargets", m_uiNumTargets));
  strings->Add(NiDebugUInt("m_uiNumVertsPerTarget", m_uiNumVertsPerTarget));
  strings->Add(NiDebugHeader("MorphTargets"));
  for (std::uint32_t i = 0; i < m_uiNumTargets; ++i) {
    const char* name = m_pkTargets[i].m_kName.GetText();
    strings->Add(name != nullptr ? NiDebugText("m_pcName", name) : NiDebugText("m_pcName", "NULL"));
  }
}
