#include "engine/main/scene/NiDynamicEffectState.h"

#include "engine/main/scene/NiDynamicEffect.h"
#include "engine/system/NiMemObject.h"

NiDynamicEffectState::TextureTypeQuery NiDynamicEffectState::ms_pfnTextureType = nullptr;

NiDynamicEffectState::~NiDynamicEffectState() {
  FreeList(m_pkLights);
  FreeList(m_pkProjLights);
  FreeList(m_pkProjShadows);
}

void NiDynamicEffectState::Insert(ListItem*& head, NiDynamicEffect* effect) {
  const std::int32_t index = effect->GetIndex();
  ListItem** link = &head;
  while (*link != nullptr && (*link)->m_pkEffect->GetIndex() < index) link = &(*link)->m_pkNext;
  if (*link != nullptr && (*link)->m_pkEffect->GetIndex() == index) return;
  auto* item = static_cast<ListItem*>(NiRawAlloc(sizeof(ListItem)));
  if (item == nullptr) return;
  item->m_pkEffect = effect;
  item->m_pkNext = *link;
  *link = item;
}

void NiDynamicEffectState::RemoveFrom(ListItem*& head, const NiDynamicEffect* effect) {
  const std::int32_t index = effect->GetIndex();
  for (ListItem** link = &head; *link != nullptr; link = &(*link)->m_pkNext) {
    if ((*link)->m_pkEffect->GetIndex() == index) {
      ListItem* item = *link;
      *link = item->m_pkNext;
      NiRawFree(item);
      return;
    }
  }
}

void NiDynamicEffectState::CopyList(const ListItem* from, ListItem*& to) {
  ListItem** tail = &to;
  for (; from != nullptr; from = from->m_pkNext) {
    auto* item = static_cast<ListItem*>(NiRawAlloc(sizeof(ListItem)));
    if (item == nullptr) return;
    item->m_pkEffect = from->m_pkEffect;
    item->m_pkNext = nullptr;
    *tail = item;
    tail = &item->m_pkNext;
  }
}

void NiDynamicEffectState::FreeList(ListItem*& head) {
  while (head != nullptr) {
    ListItem* next = head->m_pkNext;
    NiRawFree(head);
    head = next;
  }
}

void NiDynamicEffectState::UpdateFlag() {
  m_bHasTextureEffects = m_pkProjLights != nullptr || m_pkProjShadows != nullptr ||
                         m_pkEnvironmentMap != nullptr || m_pkFogMap != nullptr;
}

void NiDynamicEffectState::Add(NiDynamicEffect* effect) {
  if (effect == nullptr) return;
  const std::uint8_t type = effect->GetEffectType();
  if (type <= NiDynamicEffect::MAX_LIGHT_TYPE) {
    Insert(m_pkLights, effect);
    return;
  }
  if (type != NiDynamicEffect::TEXTURE_EFFECT || ms_pfnTextureType == nullptr) return;
  switch (ms_pfnTextureType(effect)) {
    case 0:
      Insert(m_pkProjLights, effect);
      break;
    case 1:
      Insert(m_pkProjShadows, effect);
      break;
    case 2:
      m_pkEnvironmentMap = effect;
      break;
    case 3:
      m_pkFogMap = effect;
      break;
    default:
      return;
  }
  m_bHasTextureEffects = true;
}

void NiDynamicEffectState::Remove(NiDynamicEffect* effect) {
  if (effect == nullptr) return;
  const std::uint8_t type = effect->GetEffectType();
  if (type <= NiDynamicEffect::MAX_LIGHT_TYPE) {
    RemoveFrom(m_pkLights, effect);
  } else if (type == NiDynamicEffect::TEXTURE_EFFECT && ms_pfnTextureType != nullptr) {
    switch (ms_pfnTextureType(effect)) {
      case 0:
        RemoveFrom(m_pkProjLights, effect);
        break;
      case 1:
        RemoveFrom(m_pkProjShadows, effect);
        break;
      case 2:
        if (m_pkEnvironmentMap == effect) m_pkEnvironmentMap = nullptr;
        break;
      case 3:
        if (m_pkFogMap == effect) m_pkFogMap = nullptr;
        break;
      default:
        break;
    }
  }
  UpdateFlag();
}

NiDynamicEffectState* NiDynamicEffectState::Copy() const {
  auto* copy = new NiDynamicEffectState;
  if (copy == nullptr) return nullptr;
  copy->m_bHasTextureEffects = m_bHasTextureEffects;
  CopyList(m_pkLights, copy->m_pkLights);
  CopyList(m_pkProjLights, copy->m_pkProjLights);
  CopyList(m_pkProjShadows, copy->m_pkProjShadows);
  copy->m_pkEnvironmentMap = m_pkEnvironmentMap;
  copy->m_pkFogMap = m_pkFogMap;
  return copy;
}

std::uint32_t NiDynamicEffectState::GetLightCount() const {
  std::uint32_t count = 0;
  for (const ListItem* item = m_pkLights; item != nullptr; item = item->m_pkNext) ++count;
  return count;
}
