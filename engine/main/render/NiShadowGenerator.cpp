#include "engine/main/render/NiShadowGenerator.h"

#include "engine/main/render/NiRenderObject.h"
#include "engine/main/render/NiShadowGeneratorRegistry.h"
#include "engine/main/render/NiShadowMap.h"
#include "engine/main/scene/NiDynamicEffect.h"
#include "engine/main/scene/NiNode.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiShadowGenerator, NiObject);

NiShadowGenerator::~NiShadowGenerator() {
  while (!m_kExtraNodes.IsEmpty()) m_kExtraNodes.RemoveHead()->DecRefCount();
}

void NiShadowGenerator::AdjustOwnerType() {
  if (m_pkOwner == nullptr) return;
  std::uint8_t& code = m_pkOwner->m_ucEffectType;
  if (GetActive()) {
    if (code < 5) code = static_cast<std::uint8_t>(code + 3);
  } else if (code > 4 && code <= NiDynamicEffect::MAX_LIGHT_TYPE) {
    code = static_cast<std::uint8_t>(code - 3);
  }
}

bool NiShadowGenerator::SetActive(bool active, bool refreshObjects, bool keepMaps) {
  if (m_pkOwner == nullptr) return false;
  bool result = true;
  if (GetActive() != active) {
    result = false;
    NiShadowGeneratorRegistry* registry = NiShadowGeneratorRegistry::Get();
    if ((m_pkOwner->GetSwitch() || !active) && registry != nullptr &&
        registry->SetGeneratorActive(this, active)) {
      SetBit(active, ACTIVE);
      if (!active && !keepMaps) ReleaseMaps();
      if (refreshObjects) RefreshRenderObjects();
      result = true;
    }
  }
  AdjustOwnerType();
  return result;
}

void NiShadowGenerator::MarkMapsDirty() {
  SetBit(true, MAPS_DIRTY);
  const std::uint32_t count = GetShadowMapCount();
  for (std::uint32_t i = 0; i < count; ++i) {
    NiShadowMap* map = GetShadowMap(i);
    if (map == nullptr) continue;
    for (std::uint32_t face = 0; face < map->GetClickCount(); ++face) {
      if (NiShadowRenderClick* click = map->GetRenderClick(face)) click->SetForceRender();
    }
  }
}

void NiShadowGenerator::ReleaseMaps() {
  SetBit(true, DEACTIVATED);
  if (!GetKeepMapsState()) MarkMapsDirty();
  NiShadowGeneratorRegistry* registry = NiShadowGeneratorRegistry::Get();
  const std::uint32_t count = GetShadowMapCount();
  for (std::uint32_t i = 0; i < count; ++i) {
    NiShadowMap* map = GetShadowMap(i);
    if (map == nullptr) continue;
    for (std::uint32_t face = 0; face < map->GetClickCount(); ++face) {
      if (NiShadowRenderClick* click = map->GetRenderClick(face)) click->SetReleaseWord(0);
    }
    if (registry != nullptr) registry->ReleaseShadowMap(map);
  }
  if (m_pfnDeactivation != nullptr) m_pfnDeactivation(this);
  RefreshRenderObjects();
}

void NiShadowGenerator::AppendRenderObjects(const NiNode* node, RenderObjectList& objects) {
  if (node == nullptr) return;
  for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) {
    NiAVObject* child = node->GetAt(i);
    if (child == nullptr) continue;
    if (auto* object = NiDynamicCast<NiRenderObject>(child)) {
      objects.AddTail(object);
    } else if ((child->GetFlags() & NiAVObject::IS_NODE_MASK) != 0) {
      // The node flag may come from a file: the class is checked as well.
      AppendRenderObjects(NiDynamicCast<NiNode>(child), objects);
    }
  }
}

void NiShadowGenerator::CollectRenderObjects(RenderObjectList& objects) const {
  objects.RemoveAll();
  auto appendBelow = [&objects](const NodeList& nodes) {
    for (auto position = nodes.GetHeadPos(); position != nullptr; position = NodeList::GetNextPos(position)) {
      AppendRenderObjects(NodeList::Get(position), objects);
    }
  };
  if (m_pkOwner != nullptr) {
    appendBelow(m_pkOwner->GetAffectedNodeList());
    appendBelow(m_pkOwner->GetUnaffectedNodeList());
  }
  appendBelow(m_kExtraNodes);
}

void NiShadowGenerator::RefreshRenderObjects() {
  RenderObjectList objects;
  CollectRenderObjects(objects);
  for (auto position = objects.GetHeadPos(); position != nullptr;
       position = RenderObjectList::GetNextPos(position)) {
    RenderObjectList::Get(position)->SetMaterialNeedsUpdate(true);
  }
  objects.RemoveAll();
}

bool NiShadowGenerator::IsBelowExtraNodes(const NiRenderObject* object) const {
  if (object == nullptr) return false;
  for (const NiNode* parent = object->GetParent(); parent != nullptr; parent = parent->GetParent()) {
    if (m_kExtraNodes.FindPos(parent) != nullptr) return true;
  }
  return false;
}

void NiShadowGenerator::AttachExtraNode(NiNode* node) {
  if (node == nullptr || m_kExtraNodes.FindPos(node) != nullptr) return;
  if (m_kExtraNodes.AddTail(node)) node->IncRefCount();
}

void NiShadowGenerator::DetachExtraNode(NiNode* node) {
  if (node != nullptr && m_kExtraNodes.Remove(node) != nullptr) node->DecRefCount();
}

void NiShadowGenerator::SetCallbacks(ShadowMapCountCallback count, ShadowMapCallback map,
                                     DeactivationCallback deactivation) {
  m_pfnMapCount = count;
  m_pfnMap = map;
  m_pfnDeactivation = deactivation;
}

std::uint32_t NiShadowGenerator::GetShadowMapCount() const {
  return m_pfnMapCount != nullptr && m_pfnMap != nullptr ? m_pfnMapCount(this) : 0;
}

NiShadowMap* NiShadowGenerator::GetShadowMap(std::uint32_t index) const {
  return m_pfnMap != nullptr ? m_pfnMap(this, index) : nullptr;
}

void NiShadowGenerator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiShadowGenerator"));
  strings->Add(NiDebugUShort("m_uFlags", m_uFlags));
}
