#include "engine/main/scene/NiLODNode.h"

#include <cstdio>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiLODNode, NiSwitchNode);

NiObject* NiLODNode::CreateObject(const char**, std::uint32_t) { return new NiLODNode; }

NiLODNode::NiLODNode() { m_iIndex = 0; }

void NiLODNode::Cull(NiCullingProcess& culler) {
  if (m_bLODEnabled && m_spLODData != nullptr) {
    m_iIndex = m_spLODData->GetLODLevel(culler.GetCamera(), this);
  }
  if (m_iIndex >= 0) {
    while (m_iIndex >= 0 && (static_cast<std::uint32_t>(m_iIndex) >= GetArrayCount() ||
                             GetAt(static_cast<std::uint32_t>(m_iIndex)) == nullptr)) {
      --m_iIndex;
    }
  }
  NiSwitchNode::Cull(culler);
}

void NiLODNode::UpdateWorldData() {
  NiSwitchNode::UpdateWorldData();
  if (m_spLODData != nullptr) m_spLODData->UpdateWorldData(this);
}

NiObject* NiLODNode::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiLODNode;
  if (copy == nullptr) return nullptr;
  CopyInto(copy, context);
  copy->m_bLODEnabled = m_bLODEnabled;
  if (m_spLODData != nullptr) copy->m_spLODData = m_spLODData->Duplicate();
  return copy;
}

void NiLODNode::LoadBinary(NiObjectStream& stream) {
  NiSwitchNode::LoadBinary(stream);
  stream.ReadLinkID();
}

void NiLODNode::ResolveLinks(NiObjectStream& stream) {
  NiSwitchNode::ResolveLinks(stream);
  m_spLODData = stream.ResolveNextLinkAs<NiLODData>();
}

bool NiLODNode::RegisterForSave(NiObjectStream& stream) {
  if (!NiSwitchNode::RegisterForSave(stream)) return false;
  if (m_spLODData != nullptr) m_spLODData->RegisterForSave(stream);
  return true;
}

void NiLODNode::SaveBinary(NiObjectStream& stream) {
  NiSwitchNode::SaveBinary(stream);
  stream.WriteLinkID(m_spLODData);
}

bool NiLODNode::IsEqualTo(const NiObject* other) const {
  if (!NiSwitchNode::IsEqualTo(other)) return false;
  const auto* node = NiDynamicCast<NiLODNode>(other);
  if (node == nullptr) return false;
  const NiLODData* mine = m_spLODData;
  const NiLODData* theirs = node->m_spLODData;
  if (mine == nullptr || theirs == nullptr) return mine == theirs;
  // Data of different classes do not make the nodes unequal.
  if (mine->GetTypeRecord() != theirs->GetTypeRecord()) return true;
  return mine->IsEqualTo(theirs);
}

void NiLODNode::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiSwitchNode::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiLODNode"));
  if (m_spLODData != nullptr) {
    m_spLODData->AddDebugStrings(strings);
  } else if (char* line = static_cast<char*>(NiRawAlloc(16))) {
    std::snprintf(line, 16, "NULL LOD Data");
    strings->Add(line);
  }
}
