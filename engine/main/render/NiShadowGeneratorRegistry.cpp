#include "engine/main/render/NiShadowGeneratorRegistry.h"

#include "engine/main/render/Ni3DRenderView.h"
#include "engine/main/scene/NiDynamicEffect.h"

NiShadowGeneratorRegistry* NiShadowGeneratorRegistry::ms_pkRegistry = nullptr;

namespace {
std::int32_t IndexOf(const NiTPrimitiveArray<NiShadowGenerator*>& array, const NiShadowGenerator* generator) {
  for (std::uint32_t i = 0; i < array.GetSize(); ++i) {
    if (array.GetAt(i) == generator) return static_cast<std::int32_t>(i);
  }
  return -1;
}
}  // namespace

NiShadowGeneratorRegistry* NiShadowGeneratorRegistry::Create(std::uint32_t maxActive) {
  if (ms_pkRegistry != nullptr) return ms_pkRegistry;
  ms_pkRegistry = new NiShadowGeneratorRegistry(maxActive);
  if (ms_pkRegistry != nullptr) NiShadowGeneratorHooks::Install(ms_pkRegistry);
  return ms_pkRegistry;
}

void NiShadowGeneratorRegistry::Destroy() {
  NiShadowGeneratorRegistry* registry = ms_pkRegistry;
  if (registry == nullptr) return;
  if (NiShadowGeneratorHooks::Get() == registry) NiShadowGeneratorHooks::Install(nullptr);
  ms_pkRegistry = nullptr;
  delete registry;
}

NiShadowGeneratorRegistry::NiShadowGeneratorRegistry(std::uint32_t maxActive) : m_uiMaxActive(maxActive) {}

NiShadowGeneratorRegistry::~NiShadowGeneratorRegistry() {
  m_kActive.RemoveAll();
  while (!m_kGenerators.IsEmpty()) m_kGenerators.RemoveHead()->DecRefCount();
  while (!m_k2DPool.IsEmpty()) m_k2DPool.RemoveHead()->DecRefCount();
  while (!m_kCubePool.IsEmpty()) m_kCubePool.RemoveHead()->DecRefCount();
  for (std::uint32_t i = 0; i < m_kTechniques.GetSize(); ++i) {
    if (NiShadowTechnique* technique = m_kTechniques.GetAt(i)) technique->DecRefCount();
  }
  m_kTechniques.RemoveAll();
}

bool NiShadowGeneratorRegistry::AddGenerator(NiShadowGenerator* generator) {
  NiShadowGeneratorRegistry* registry = ms_pkRegistry;
  if (registry == nullptr || generator == nullptr) return false;
  NiDynamicEffect* owner = generator->GetOwner();
  if (owner != nullptr && owner->GetShadowGenerator() != generator) {
    owner->SetShadowGenerator(generator);
  }
  if (!registry->IsRegistered(generator) && registry->m_kGenerators.AddTail(generator)) {
    generator->IncRefCount();
  }
  if (generator->GetActive()) {
    const bool listed = IndexOf(registry->m_kActive, generator) >= 0;
    if (!listed && registry->m_kActive.GetSize() < registry->m_uiMaxActive && owner != nullptr &&
        owner->GetSwitch()) {
      registry->m_kActive.Add(generator);
    } else if (!listed) {
      generator->SetActive(false, false, false);
    }
  }
  if (NiShadowTechnique* technique = registry->GetCurrentTechnique()) {
    technique->AssignShadowGenerator(generator);
  }
  return true;
}

bool NiShadowGeneratorRegistry::RemoveGenerator(NiShadowGenerator* generator) {
  NiShadowGeneratorRegistry* registry = ms_pkRegistry;
  if (registry == nullptr || generator == nullptr) return false;
  // Held until it is out of the lists: the registry's use may be the last.
  NiShadowGeneratorPtr hold(generator);
  generator->ReleaseMaps();
  if (generator->GetActive()) RemoveUnordered(registry->m_kActive, generator);
  if (registry->m_kGenerators.Remove(generator) != nullptr) generator->DecRefCount();
  return true;
}

void NiShadowGeneratorRegistry::RemoveUnordered(NiTPrimitiveArray<NiShadowGenerator*>& array,
                                                const NiShadowGenerator* generator) {
  const std::int32_t index = IndexOf(array, generator);
  if (index < 0) return;
  const std::uint32_t last = array.GetSize() - 1;
  NiShadowGenerator* moved = array.GetAt(last);
  array.RemoveAt(last);
  if (static_cast<std::uint32_t>(index) != last) array.SetAt(static_cast<std::uint32_t>(index), moved);
}

bool NiShadowGeneratorRegistry::SetGeneratorActive(NiShadowGenerator* generator, bool active) {
  if (generator == nullptr) return false;
  if (active) {
    if (m_kActive.GetSize() >= m_uiMaxActive) return false;
    if (IndexOf(m_kActive, generator) < 0) m_kActive.Add(generator);
  } else {
    RemoveUnordered(m_kActive, generator);
  }
  return true;
}

void NiShadowGeneratorRegistry::SetAllActive(bool active, bool keepMaps) {
  if (m_bGlobalState == active) return;
  if (active && !m_bSupported) return;
  m_bGlobalState = active;
  for (auto position = m_kGenerators.GetHeadPos(); position != nullptr;
       position = NiTPointerList<NiShadowGenerator>::GetNextPos(position)) {
    NiShadowGenerator* generator = NiTPointerList<NiShadowGenerator>::Get(position);
    generator->SetActive(active, true, keepMaps);
    generator->RefreshRenderObjects();
  }
}

bool NiShadowGeneratorRegistry::CheckSupport(std::uint16_t vertexShaderVersion,
                                             std::uint16_t pixelShaderVersion) {
  if (vertexShaderVersion >= 2 && pixelShaderVersion >= 2) {
    m_bSupported = true;
    return true;
  }
  m_bSupported = false;
  SetAllActive(false, false);
  return false;
}

void NiShadowGeneratorRegistry::MarkActiveMapsDirty() {
  for (std::uint32_t i = 0; i < m_kActive.GetSize(); ++i) {
    NiShadowGenerator* generator = m_kActive.GetAt(i);
    if (generator != nullptr && generator->GetActive()) generator->MarkMapsDirty();
  }
}

void NiShadowGeneratorRegistry::ReleaseShadowMap(NiShadowMap* map) {
  if (map == nullptr) return;
  for (std::uint32_t face = 0; face < map->GetClickCount(); ++face) {
    NiShadowRenderClick* click = map->GetRenderClick(face);
    if (click == nullptr) continue;
    if (auto* view = NiDynamicCast<Ni3DRenderView>(click->GetRenderView())) view->ClearPVGeometry();
  }
  NiTPointerList<NiShadowMap>& pool = map->GetKind() == NiShadowMap::KIND_CUBE ? m_kCubePool : m_k2DPool;
  if (pool.FindPos(map) != nullptr) return;
  if (pool.AddHead(map)) map->IncRefCount();
}

NiShadowMap* NiShadowGeneratorRegistry::TakePooledMap(NiShadowMap::Kind kind) {
  NiTPointerList<NiShadowMap>& pool = kind == NiShadowMap::KIND_CUBE ? m_kCubePool : m_k2DPool;
  return pool.RemoveHead();
}

std::int32_t NiShadowGeneratorRegistry::AddTechnique(NiShadowTechnique* technique) {
  if (technique == nullptr) return -1;
  const std::int32_t index = m_kTechniques.Add(technique);
  if (index >= 0) technique->IncRefCount();
  return index;
}

void NiShadowGeneratorRegistry::SetCurrentTechnique(std::int32_t index) {
  m_iCurrentTechnique =
      index >= 0 && static_cast<std::uint32_t>(index) < m_kTechniques.GetSize() ? index : -1;
}

NiShadowTechnique* NiShadowGeneratorRegistry::GetCurrentTechnique() const {
  return m_iCurrentTechnique >= 0 ? m_kTechniques.GetAt(static_cast<std::uint32_t>(m_iCurrentTechnique))
                                  : nullptr;
}

void NiShadowGeneratorRegistry::SetOwner(NiObject* generator, NiDynamicEffect* owner) {
  if (auto* shadow = NiDynamicCast<NiShadowGenerator>(generator)) shadow->SetOwner(owner);
}

void NiShadowGeneratorRegistry::SetSwitch(NiObject* generator, bool on) {
  if (auto* shadow = NiDynamicCast<NiShadowGenerator>(generator)) shadow->SetActive(on, true, false);
}

bool NiShadowGeneratorRegistry::AddToRegistry(NiObject* generator) {
  auto* shadow = NiDynamicCast<NiShadowGenerator>(generator);
  return shadow != nullptr && AddGenerator(shadow);
}

void NiShadowGeneratorRegistry::RemoveFromRegistry(NiObject* generator) {
  if (auto* shadow = NiDynamicCast<NiShadowGenerator>(generator)) RemoveGenerator(shadow);
}
