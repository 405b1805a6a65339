#include "engine/main/scene/NiBSPNode.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBSPNode, NiNode);

NiObject* NiBSPNode::CreateObject(const char**, std::uint32_t) { return new NiBSPNode; }

NiBSPNode::NiBSPNode() : NiNode(2) {}

void NiBSPNode::UpdateWorldData() {
  NiNode::UpdateWorldData();
  m_kWorldPlane.m_kNormal = m_kWorld.m_Rotate * m_kModelPlane.m_kNormal;
  m_kWorldPlane.m_fConstant =
      m_kWorld.m_Translate * m_kWorldPlane.m_kNormal + m_kModelPlane.m_fConstant * m_kWorld.m_fScale;
}

void NiBSPNode::Cull(NiCullingProcess& culler) {
  int side = 1;
  if (const NiCamera* camera = culler.GetCamera()) {
    side = m_kWorldPlane.WhichSide(camera->GetWorldLocation());
    if (side == 0) side = m_kWorldPlane.WhichSide(camera->GetWorldDirection());
  }
  NiAVObject* first = GetAt(0);
  NiAVObject* second = GetAt(1);
  if (side == 2) {
    if (second != nullptr) culler.ProcessObject(second);
    if (first != nullptr) culler.ProcessObject(first);
  } else {
    if (first != nullptr) culler.ProcessObject(first);
    if (second != nullptr) culler.ProcessObject(second);
  }
}

NiObject* NiBSPNode::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSPNode;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_kModelPlane = m_kModelPlane;
  return copy;
}

void NiBSPNode::LoadBinary(NiObjectStream& stream) {
  NiNode::LoadBinary(stream);
  m_kModelPlane.LoadBinary(stream);
}

void NiBSPNode::SaveBinary(NiObjectStream& stream) {
  NiNode::SaveBinary(stream);
  m_kModelPlane.SaveBinary(stream);
}

bool NiBSPNode::IsEqualTo(const NiObject* other) const {
  if (!NiNode::IsEqualTo(other)) return false;
  const auto* node = NiDynamicCast<NiBSPNode>(other);
  return node != nullptr && node->m_kModelPlane == m_kModelPlane;
}

void NiBSPNode::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiNode::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBSPNode"));
  strings->Add(m_kModelPlane.GetViewerString("m_kModelPlane"));
  strings->Add(m_kWorldPlane.GetViewerString("m_kWorldPlane"));
}
