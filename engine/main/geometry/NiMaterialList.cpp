#include "engine/main/geometry/NiMaterialList.h"

#include <vector>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/shader/NiMaterialLibrary.h"

NiMaterialList::~NiMaterialList() { RemoveAll(); }

std::int32_t NiMaterialList::Find(const NiMaterial* material) const {
  if (material == nullptr) return -1;
  for (std::uint32_t i = 0; i < m_uiCount; ++i) {
    if (m_pkInstances[i].GetMaterial() == material) return static_cast<std::int32_t>(i);
  }
  return -1;
}

bool NiMaterialList::Add(NiMaterial* material, std::uint32_t extraData) {
  if (material == nullptr || Find(material) >= 0) return false;
  if (m_uiCount == m_uiCapacity) {
    const std::uint32_t grown = m_uiCapacity == 0 ? 1 : m_uiCapacity * 2;
    if (!SetCapacity(grown)) return false;
  }
  m_pkInstances[m_uiCount] = NiMaterialInstance(material, extraData);
  m_pkInstances[m_uiCount].SetNeedsUpdate(NiMaterialInstance::UPDATE_CHECK);
  ++m_uiCount;
  return true;
}

bool NiMaterialList::Apply(NiMaterial* material, std::uint32_t extraData) {
  if (material == nullptr) {
    m_iActiveIndex = -1;
    return true;
  }
  std::int32_t index = Find(material);
  if (index < 0) {
    if (!Add(material, extraData)) return false;
    index = static_cast<std::int32_t>(m_uiCount - 1);
  }
  m_iActiveIndex = index;
  return true;
}

bool NiMaterialList::SetActive(const NiMaterial* material) {
  m_iActiveIndex = Find(material);
  return m_iActiveIndex >= 0;
}

bool NiMaterialList::Remove(const NiMaterial* material) {
  if (m_uiCount == 0) return false;
  const std::int32_t index = Find(material);
  if (index < 0) return false;
  const auto last = static_cast<std::int32_t>(m_uiCount - 1);
  if (m_iActiveIndex == index) {
    m_iActiveIndex = -1;
  } else if (m_iActiveIndex == last) {
    m_iActiveIndex = index;
  }
  m_pkInstances[index].Reset();
  --m_uiCount;
  if (index != last) {
    m_pkInstances[index] = m_pkInstances[last];
    m_pkInstances[last].Reset();
  }
  return true;
}

void NiMaterialList::SetNeedsUpdate(std::uint32_t state) {
  for (std::uint32_t i = 0; i < m_uiCount; ++i) m_pkInstances[i].SetNeedsUpdate(state);
}

void NiMaterialList::ClearCachedShaders() {
  for (std::uint32_t i = 0; i < m_uiCount; ++i) m_pkInstances[i].ClearCachedShader();
}

void NiMaterialList::RemoveAll() {
  delete[] m_pkInstances;
  m_pkInstances = nullptr;
  m_uiCapacity = 0;
  m_uiCount = 0;
  m_iActiveIndex = -1;
}

bool NiMaterialList::SetCapacity(std::uint32_t capacity) {
  if (capacity < m_uiCount) capacity = m_uiCount;
  if (capacity == m_uiCapacity) return true;
  if (capacity == 0) {
    delete[] m_pkInstances;
    m_pkInstances = nullptr;
    m_uiCapacity = 0;
    return true;
  }
  auto* instances = new NiMaterialInstance[capacity];
  if (instances == nullptr) return false;
  for (std::uint32_t i = 0; i < m_uiCount; ++i) instances[i] = m_pkInstances[i];
  delete[] m_pkInstances;
  m_pkInstances = instances;
  m_uiCapacity = capacity;
  return true;
}

void NiMaterialList::Load(NiObjectStream& stream) {
  RemoveAll();
  std::uint32_t count = 0;
  stream.ReadValue(count);
  // Every entry takes a name index and an extra-data word.
  if (!stream.CheckCount(count, 8)) return;
  // Where each entry of the file ended up in the list (-1: dropped), so
  // that the active index names the same material after entries were
  // dropped.
  std::vector<std::int32_t> positions(count, -1);
  for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i) {
    NiFixedString name;
    std::uint32_t extraData = 0;
    stream.ReadString(name);
    stream.ReadValue(extraData);
    if (!name.Exists()) continue;
    if (NiMaterial* material = NiMaterialLibrary::FindMaterial(name.GetText())) {
      NiMaterialPtr hold(material);
      Add(material, extraData);
      positions[i] = Find(material);
    }
  }
  std::int32_t active = -1;
  stream.ReadValue(active);
  const bool inFile = active >= 0 && static_cast<std::uint32_t>(active) < count;
  m_iActiveIndex = inFile ? positions[static_cast<std::uint32_t>(active)] : -1;
}

void NiMaterialList::Save(NiObjectStream& stream) const {
  stream.WriteValue(m_uiCount);
  for (std::uint32_t i = 0; i < m_uiCount; ++i) {
    const NiMaterial* material = m_pkInstances[i].GetMaterial();
    stream.WriteString(material != nullptr ? material->GetName() : NiFixedString());
    stream.WriteValue(m_pkInstances[i].GetMaterialExtraData());
  }
  stream.WriteValue(m_iActiveIndex);
}

void NiMaterialList::RegisterNames(NiObjectStream& stream) const {
  for (std::uint32_t i = 0; i < m_uiCount; ++i) {
    if (const NiMaterial* material = m_pkInstances[i].GetMaterial()) {
      stream.RegisterString(material->GetName());
    }
  }
}

bool NiMaterialList::IsEqual(const NiMaterialList& other) const {
  if (m_uiCount != other.m_uiCount || m_iActiveIndex != other.m_iActiveIndex) return false;
  for (std::uint32_t i = 0; i < m_uiCount; ++i) {
    const NiMaterial* mine = m_pkInstances[i].GetMaterial();
    const NiMaterial* theirs = other.m_pkInstances[i].GetMaterial();
    if ((mine == nullptr) != (theirs == nullptr)) return false;
    if (mine != nullptr && !(mine->GetName() == theirs->GetName())) return false;
    if (m_pkInstances[i].GetMaterialExtraData() != other.m_pkInstances[i].GetMaterialExtraData()) {
      return false;
    }
  }
  return true;
}
