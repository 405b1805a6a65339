#include "engine/main/scene/NiDynamicEffect.h"

#include <atomic>
#include <cstdio>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiShadowGeneratorHooks.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiDynamicEffect, NiAVObject);

namespace {
std::atomic<std::int32_t> g_iEffectCounter{1};
}

NiDynamicEffect::NiDynamicEffect() : m_iIndex(g_iEffectCounter.fetch_add(1) + 1) {}

NiDynamicEffect::~NiDynamicEffect() {
  DetachAllAffectedNodes();
  DetachAllUnaffectedNodes();
  if (m_spShadowGenerator != nullptr) {
    if (NiShadowGeneratorHooks* hooks = NiShadowGeneratorHooks::Get()) {
      hooks->SetOwner(m_spShadowGenerator, nullptr);
      hooks->RemoveFromRegistry(m_spShadowGenerator);
    }
    m_spShadowGenerator = nullptr;
  }
}

void NiDynamicEffect::SetSwitch(bool on, bool passOn) {
  m_bOn = on;
  if (!passOn || m_spShadowGenerator == nullptr) return;
  if (NiShadowGeneratorHooks* hooks = NiShadowGeneratorHooks::Get()) {
    hooks->SetSwitch(m_spShadowGenerator, on);
  }
}

void NiDynamicEffect::AttachAffectedNode(NiNode* node) {
  if (node == nullptr || m_kAffectedNodeList.FindPos(node) != nullptr) return;
  if (!m_kAffectedNodeList.AddHead(node)) return;
  node->AttachEffect(this);
}

void NiDynamicEffect::DetachAffectedNode(NiNode* node) {
  if (node == nullptr || m_kAffectedNodeList.Remove(node) == nullptr) return;
  node->DetachEffect(this);
}

void NiDynamicEffect::DetachAllAffectedNodes() {
  while (!m_kAffectedNodeList.IsEmpty()) {
    NiNode* node = m_kAffectedNodeList.RemoveHead();
    node->DetachEffect(this);
  }
}

void NiDynamicEffect::AttachUnaffectedNode(NiNode* node) {
  if (node == nullptr || m_kUnaffectedNodeList.FindPos(node) != nullptr) return;
  m_kUnaffectedNodeList.AddHead(node);
}

void NiDynamicEffect::DetachAllUnaffectedNodes() { m_kUnaffectedNodeList.RemoveAll(); }

bool NiDynamicEffect::IsUnaffectedNode(const NiNode* node) const {
  return m_kUnaffectedNodeList.FindPos(node) != nullptr;
}

void NiDynamicEffect::SetShadowGenerator(NiObject* generator) {
  m_spShadowGenerator = generator;
  if (generator != nullptr) {
    if (m_ucEffectType < 5) m_ucEffectType = static_cast<std::uint8_t>(m_ucEffectType + 3);
  } else if (m_ucEffectType >= 5 && m_ucEffectType <= MAX_LIGHT_TYPE) {
    m_ucEffectType = static_cast<std::uint8_t>(m_ucEffectType - 3);
  }
}

void NiDynamicEffect::CopyMembers(NiDynamicEffect* copy, NiCloneContext& context) {
  NiAVObject::CopyMembers(copy, context);
  copy->m_iReserved = m_iReserved;
  copy->m_uiRevID = m_uiRevID;
  copy->m_bOn = m_bOn;
  if (m_spShadowGenerator == nullptr) return;
  NiObject* generator = m_spShadowGenerator->CreateCopy(context);
  if (generator == nullptr) return;
  // Held while it is handed over: the registry or the copy takes its use.
  NiObjectPtr hold(generator);
  NiShadowGeneratorHooks* hooks = NiShadowGeneratorHooks::Get();
  if (hooks == nullptr) {
    copy->SetShadowGenerator(generator);
    return;
  }
  hooks->SetOwner(generator, copy);
  if (!copy->m_bOn) hooks->SetSwitch(generator, false);
  if (!hooks->AddToRegistry(generator)) copy->SetShadowGenerator(generator);
}

void NiDynamicEffect::FixUpCopy(NiCloneContext& context) {
  NiAVObject::FixUpCopy(context);
  NiObject* found = nullptr;
  if (!context.m_kCopies.GetAt(this, found)) return;
  auto* copy = NiDynamicCast<NiDynamicEffect>(found);
  if (copy == nullptr) return;
  if (m_spShadowGenerator != nullptr) m_spShadowGenerator->FixUpCopy(context);
  if (context.m_uiEffectMode == 0) return;
  const bool keepSources = context.m_uiEffectMode != 1;
  for (auto position = m_kAffectedNodeList.GetTailPos(); position != nullptr;
       position = NodeList::GetPrevPos(position)) {
    NiNode* node = NodeList::Get(position);
    NiObject* nodeCopy = nullptr;
    if (context.m_kCopies.GetAt(node, nodeCopy)) {
      if (auto* copiedNode = NiDynamicCast<NiNode>(nodeCopy)) copy->AttachAffectedNode(copiedNode);
    } else if (keepSources) {
      copy->AttachAffectedNode(node);
    }
  }
  for (auto position = m_kUnaffectedNodeList.GetTailPos(); position != nullptr;
       position = NodeList::GetPrevPos(position)) {
    NiNode* node = NodeList::Get(position);
    NiObject* nodeCopy = nullptr;
    if (context.m_kCopies.GetAt(node, nodeCopy)) {
      if (auto* copiedNode = NiDynamicCast<NiNode>(nodeCopy)) copy->AttachUnaffectedNode(copiedNode);
    } else if (keepSources) {
      copy->AttachUnaffectedNode(node);
    }
  }
}

void NiDynamicEffect::LoadBinary(NiObjectStream& stream) {
  NiAVObject::LoadBinary(stream);
  stream.ReadBool(m_bOn);
  stream.ReadLinkIDList();
}

void NiDynamicEffect::ResolveLinks(NiObjectStream& stream) {
  NiAVObject::ResolveLinks(stream);
  const std::uint32_t count = stream.NextLinkCount();
  for (std::uint32_t i = 0; i < count; ++i) {
    if (NiNode* node = stream.ResolveNextLinkAs<NiNode>()) AttachUnaffectedNode(node);
  }
}

void NiDynamicEffect::AfterLinks(NiObjectStream& stream) {
  NiAVObject::AfterLinks(stream);
  auto position = m_kUnaffectedNodeList.GetHeadPos();
  while (position != nullptr) {
    const auto next = NodeList::GetNextPos(position);
    if (!NodeList::Get(position)->IsBelowTopLevelObject(stream)) m_kUnaffectedNodeList.RemovePos(position);
    position = next;
  }
}

bool NiDynamicEffect::RegisterForSave(NiObjectStream& stream) {
  if (!NiAVObject::RegisterForSave(stream)) return false;
  if (m_spShadowGenerator != nullptr) m_spShadowGenerator->RegisterForSave(stream);
  return true;
}

void NiDynamicEffect::SaveBinary(NiObjectStream& stream) {
  NiAVObject::SaveBinary(stream);
  stream.WriteBool(m_bOn);
  stream.WriteValue(m_kUnaffectedNodeList.GetSize());
  for (auto position = m_kUnaffectedNodeList.GetTailPos(); position != nullptr;
       position = NodeList::GetPrevPos(position)) {
    stream.WriteLinkID(NodeList::Get(position));
  }
}

bool NiDynamicEffect::IsEqualTo(const NiObject* other) const {
  if (!NiAVObject::IsEqualTo(other)) return false;
  const auto* effect = NiDynamicCast<NiDynamicEffect>(other);
  if (effect == nullptr) return false;
  auto sameShape = [](const NodeList& a, const NodeList& b) {
    if (a.GetSize() != b.GetSize()) return false;
    auto pb = b.GetHeadPos();
    for (auto pa = a.GetHeadPos(); pa != nullptr;
         pa = NodeList::GetNextPos(pa), pb = NodeList::GetNextPos(pb)) {
      if ((NodeList::Get(pa) == nullptr) != (NodeList::Get(pb) == nullptr)) return false;
    }
    return true;
  };
  return sameShape(m_kAffectedNodeList, effect->m_kAffectedNodeList) &&
         sameShape(m_kUnaffectedNodeList, effect->m_kUnaffectedNodeList);
}

void NiDynamicEffect::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiAVObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiDynamicEffect"));
  if (m_kAffectedNodeList.IsEmpty()) return;
  int number = 0;
  char label[40];
  for (auto position = m_kAffectedNodeList.GetHeadPos(); position != nullptr;
       position = NodeList::GetNextPos(position)) {
    std::snprintf(label, sizeof(label), "affected node[%d]", number++);
    strings->Add(NiDebugPointer(label, NodeList::Get(position)));
  }
  for (auto position = m_kUnaffectedNodeList.GetHeadPos(); position != nullptr;
       position = NodeList::GetNextPos(position)) {
    std::snprintf(label, sizeof(label), "unaffected node[%d]", number++);
    strings->Add(NiDebugPointer(label, NodeList::Get(position)));
  }
}
