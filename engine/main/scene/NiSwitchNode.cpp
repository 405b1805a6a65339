#include "engine/main/scene/NiSwitchNode.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiSwitchNode, NiNode);

NiObject* NiSwitchNode::CreateObject(const char**, std::uint32_t) { return new NiSwitchNode; }

NiAVObject* NiSwitchNode::GetActiveChild() const {
  return m_iIndex >= 0 ? GetAt(static_cast<std::uint32_t>(m_iIndex)) : nullptr;
}

void NiSwitchNode::ValidateIndex() {
  if (m_iIndex >= 0 && GetActiveChild() == nullptr) m_iIndex = -1;
}

NiAVObjectPtr NiSwitchNode::DetachChild(NiAVObject* child) {
  NiAVObjectPtr detached = NiNode::DetachChild(child);
  ValidateIndex();
  return detached;
}

NiAVObjectPtr NiSwitchNode::DetachChildAt(std::uint32_t index) {
  NiAVObjectPtr detached = NiNode::DetachChildAt(index);
  ValidateIndex();
  return detached;
}

void NiSwitchNode::Cull(NiCullingProcess& culler) {
  if (NiAVObject* child = GetActiveChild()) culler.ProcessObject(child);
}

NiObject* NiSwitchNode::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiSwitchNode;
  if (copy != nullptr) CopyInto(copy, context);
  return copy;
}

void NiSwitchNode::CopyInto(NiSwitchNode* destination, NiCloneContext& context) {
  NiNode::CopyMembers(destination, context);
  destination->m_usSwitchFlags = m_usSwitchFlags;
  destination->m_iIndex = m_iIndex;
}

void NiSwitchNode::LoadBinary(NiObjectStream& stream) {
  NiNode::LoadBinary(stream);
  stream.ReadValue(m_usSwitchFlags);
  stream.ReadValue(m_iIndex);
}

void NiSwitchNode::SaveBinary(NiObjectStream& stream) {
  NiNode::SaveBinary(stream);
  stream.WriteValue(m_usSwitchFlags);
  stream.WriteValue(m_iIndex);
}

bool NiSwitchNode::IsEqualTo(const NiObject* other) const {
  if (!NiNode::IsEqualTo(other)) return false;
  const auto* node = NiDynamicCast<NiSwitchNode>(other);
  return node != nullptr && node->m_iIndex == m_iIndex;
}

void NiSwitchNode::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiNode::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiSwitchNode"));
  strings->Add(NiDebugInt("m_iIndex", m_iIndex));
}
