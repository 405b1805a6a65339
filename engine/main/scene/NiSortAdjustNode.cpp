#include "engine/main/scene/NiSortAdjustNode.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/main/scene/NiVisibleArray.h"

NiImplementType(NiSortAdjustNode, NiNode);

namespace {
constexpr std::uint32_t kVersion20_0_0_4 = NiObjectStream::MakeVersion(20, 0, 0, 4);
}

NiObject* NiSortAdjustNode::CreateObject(const char**, std::uint32_t) { return new NiSortAdjustNode; }

void NiSortAdjustNode::Cull(NiCullingProcess& culler) {
  NiVisibleArray* visible = culler.GetVisibleSet();
  const std::uint32_t before = visible != nullptr ? visible->GetCount() : 0;
  NiNode::Cull(culler);
  visible = culler.GetVisibleSet();
  if (visible == nullptr) return;
  const bool notSorted = m_eSortingMode == SORTING_OFF;
  for (std::uint32_t i = before; i < visible->GetCount(); ++i) {
    if (NiAVObject* object = visible->GetAt(i)) object->SetNotSorted(notSorted);
  }
}

NiObject* NiSortAdjustNode::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiSortAdjustNode;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_eSortingMode = m_eSortingMode;
  return copy;
}

void NiSortAdjustNode::LoadBinary(NiObjectStream& stream) {
  NiNode::LoadBinary(stream);
  stream.ReadValue(m_eSortingMode);
  if (m_eSortingMode >= 2) m_eSortingMode = SORTING_INHERIT;
  if (stream.GetFileVersion() < kVersion20_0_0_4) stream.ReadLinkID();
}

void NiSortAdjustNode::ResolveLinks(NiObjectStream& stream) {
  NiNode::ResolveLinks(stream);
  // The accumulator of older files is not kept.
  if (stream.GetFileVersion() < kVersion20_0_0_4) stream.ResolveNextLink();
}

void NiSortAdjustNode::SaveBinary(NiObjectStream& stream) {
  NiNode::SaveBinary(stream);
  stream.WriteValue(m_eSortingMode);
}

bool NiSortAdjustNode::IsEqualTo(const NiObject* other) const {
  if (!NiNode::IsEqualTo(other)) return false;
  const auto* node = NiDynamicCast<NiSortAdjustNode>(other);
  return node != nullptr && node->m_eSortingMode == m_eSortingMode;
}
