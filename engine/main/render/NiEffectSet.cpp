#include "engine/main/render/NiEffectSet.h"

#include "engine/main/render/NiTextureEffect.h"
#include "engine/main/scene/NiDynamicEffect.h"

NiEffectSet::~NiEffectSet() {
  FreeList(m_pkLights);
  FreeList(m_pkProjLights);
  FreeList(m_pkProjShadows);
}

void NiEffectSet::Insert(Node*& head, NiDynamicEffect* effect) {
  const std::int32_t index = effect->GetIndex();
  Node** link = &head;
  while (*link != nullptr && (*link)->m_pkEffect->GetIndex() < index) link = &(*link)->m_pkNext;
  if (*link != nullptr && (*link)->m_pkEffect->GetIndex() == index) return;
  Node* node = new Node;
  if (node == nullptr) return;
  node->m_pkEffect = effect;
  node->m_pkNext = *link;
  *link = node;
}

void NiEffectSet::RemoveFrom(Node*& head, const NiDynamicEffect* effect) {
  const std::int32_t index = effect->GetIndex();
  for (Node** link = &head; *link != nullptr; link = &(*link)->m_pkNext) {
    if ((*link)->m_pkEffect->GetIndex() == index) {
      Node* node = *link;
      *link = node->m_pkNext;
      delete node;
      return;
    }
  }
}

void NiEffectSet::Add(NiDynamicEffect* effect) {
  if (effect == nullptr) return;
  if (effect->GetEffectType() <= NiDynamicEffect::MAX_LIGHT_TYPE) {
    Insert(m_pkLights, effect);
    return;
  }
  auto* texture = NiDynamicCast<NiTextureEffect>(effect);
  if (texture == nullptr) return;
  switch (texture->GetTextureType()) {
    case NiTextureEffect::PROJECTED_LIGHT:
      Insert(m_pkProjLights, effect);
      break;
    case NiTextureEffect::PROJECTED_SHADOW:
      Insert(m_pkProjShadows, effect);
      break;
    case NiTextureEffect::ENVIRONMENT_MAP:
      m_pkEnvironmentMap = texture;
      break;
    case NiTextureEffect::FOG_MAP:
      m_pkFogMap = texture;
      break;
    default:
      return;
  }
  m_bHasTextureEffects = true;
}

void NiEffectSet::Remove(NiDynamicEffect* effect) {
  if (effect == nullptr) return;
  if (effect->GetEffectType() <= NiDynamicEffect::MAX_LIGHT_TYPE) {
    RemoveFrom(m_pkLights, effect);
  } else if (auto* texture = NiDynamicCast<NiTextureEffect>(effect)) {
    switch (texture->GetTextureType()) {
      case NiTextureEffect::PROJECTED_LIGHT:
        RemoveFrom(m_pkProjLights, effect);
        break;
      case NiTextureEffect::PROJECTED_SHADOW:
        RemoveFrom(m_pkProjShadows, effect);
        break;
      case NiTextureEffect::ENVIRONMENT_MAP:
        if (m_pkEnvironmentMap == texture) m_pkEnvironmentMap = nullptr;
        break;
      case NiTextureEffect::FOG_MAP:
        if (m_pkFogMap == texture) m_pkFogMap = nullptr;
        break;
      default:
        break;
    }
  }
  m_bHasTextureEffects = m_pkProjLights != nullptr || m_pkProjShadows != nullptr ||
                         m_pkEnvironmentMap != nullptr || m_pkFogMap != nullptr;
}

bool NiEffectSet::CopyList(const Node* source, Node*& destination) {
  Node** link = &destination;
  for (; source != nullptr; source = source->m_pkNext) {
    Node* node = new Node;
    if (node == nullptr) return false;
    node->m_pkEffect = source->m_pkEffect;
    *link = node;
    link = &node->m_pkNext;
  }
  return true;
}

NiEffectSet* NiEffectSet::Copy() const {
  auto* copy = new NiEffectSet;
  if (copy == nullptr) return nullptr;
  if (!CopyList(m_pkLights, copy->m_pkLights) || !CopyList(m_pkProjLights, copy->m_pkProjLights) ||
      !CopyList(m_pkProjShadows, copy->m_pkProjShadows)) {
    delete copy;
    return nullptr;
  }
  copy->m_pkEnvironmentMap = m_pkEnvironmentMap;
  copy->m_pkFogMap = m_pkFogMap;
  copy->m_bHasTextureEffects = m_bHasTextureEffects;
  return copy;
}

void NiEffectSet::FreeList(Node*& head) {
  while (head != nullptr) {
    Node* next = head->m_pkNext;
    delete head;
    head = next;
  }
}

std::uint32_t NiEffectSet::CountNodes(const Node* head) {
  std::uint32_t count = 0;
  for (; head != nullptr; head = head->m_pkNext) ++count;
  return count;
}
