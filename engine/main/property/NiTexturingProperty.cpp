#include "engine/main/property/NiTexturingProperty.h"

#include <cstdio>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiTexturingProperty, NiProperty);

NiPointer<NiTexturingProperty> NiTexturingProperty::ms_spDefault;
NiFixedString NiTexturingProperty::ms_akMapNames[INDEX_MAX];

namespace {

constexpr std::uint32_t kVersion10_3_0_4 = 0x0A030004;
constexpr std::uint32_t kVersion20_1_0_2 = 0x14010002;
constexpr std::uint32_t kVersion20_2_0_5 = 0x14020005;
constexpr std::uint32_t kVersion20_5_0_4 = 0x14050004;

const char* const kMapNames[] = {"Base", "Dark",   "Detail",   "Gloss", "Glow",
                                 "Bump", "Normal", "Parallax", "Decal", "Shader"};
const char* const kDebugLabels[] = {
    "MultiTexture Base Map", "MultiTexture Dark Map", "MultiTexture Detail Map", "MultiTexture Gloss Map",
    "MultiTexture Glow Map", "MultiTexture Bump Map", "MultiTexture Normal Map", "MultiTexture Parallax Map",
};
const char* const kClampNames[] = {"CLAMP_S_CLAMP_T", "CLAMP_S_WRAP_T", "WRAP_S_CLAMP_T", "WRAP_S_WRAP_T"};
const char* const kFilterNames[] = {
    "FILTER_NEAREST",         "FILTER_BILERP",
    "FILTER_TRILERP",         "FILTER_NEAREST_MIPNEAREST",
    "FILTER_NEAREST_MIPLERP", "FILTER_BILERP_MIPNEAREST",
    "FILTER_ANISOTROPIC",
};

// The map a slot of a file holds: slot 5 a bump map, slot 7 a parallax map
// (from 20.2.0.5; a plain map before), every other slot a plain map.
NiTexturingProperty::Map* NewMapForSlot(std::uint32_t slot, std::uint32_t version) {
  if (slot == NiTexturingProperty::BUMP_INDEX) return new NiTexturingProperty::BumpMap;
  if (slot == NiTexturingProperty::PARALLAX_INDEX && version >= kVersion20_2_0_5)
    return new NiTexturingProperty::ParallaxMap;
  return new NiTexturingProperty::Map;
}

bool EqualNoCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    char x = *a;
    char y = *b;
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
    if (x == '\0') return true;
  }
}

}  // namespace

// --- Maps ---------------------------------------------------------------------------

NiTexturingProperty::Map::Map(NiTexture* texture, std::uint32_t textureIndex, ClampMode clamp,
                              FilterMode filter)
    : m_spTexture(texture) {
  SetTextureIndex(textureIndex);
  SetClampMode(clamp);
  SetFilterMode(filter);
}

NiTexturingProperty::Map::~Map() { delete m_pkTextureTransform; }

void NiTexturingProperty::Map::SetTextureTransform(NiMapTransform* transform) {
  if (transform == m_pkTextureTransform) return;
  delete m_pkTextureTransform;
  m_pkTextureTransform = transform;
}

void NiTexturingProperty::Map::LoadBinary(NiObjectStream& stream) {
  const std::uint32_t version = stream.GetFileVersion();
  stream.ReadLinkID();
  if (version >= kVersion20_1_0_2) {
    stream.ReadValue(m_usFlags);
  } else {
    std::uint32_t clamp = 0, filter = 0, index = 0;
    stream.ReadValue(clamp);
    stream.ReadValue(filter);
    stream.ReadValue(index);
    if (clamp >= CLAMP_MAX_MODES || filter >= FILTER_MAX_MODES || index > 0xFF) {
      stream.MarkInvalid();
      return;
    }
    SetClampMode(static_cast<ClampMode>(clamp));
    SetFilterMode(static_cast<FilterMode>(filter));
    SetTextureIndex(index);
  }
  if (GetFilterMode() >= FILTER_MAX_MODES) stream.MarkInvalid();
  m_usMaxAnisotropy = 1;
  if (version >= kVersion20_5_0_4) stream.ReadValue(m_usMaxAnisotropy);
  if (version < kVersion10_3_0_4) {
    std::uint16_t dropped[2];
    stream.ReadValue(dropped[0]);
    stream.ReadValue(dropped[1]);
  }
  std::uint8_t hasTransform = 0;
  stream.ReadValue(hasTransform);
  if (hasTransform == 1) {
    auto* transform = new NiMapTransform;
    if (transform == nullptr) {
      stream.MarkInvalid();
      return;
    }
    transform->LoadBinary(stream);
    SetTextureTransform(transform);
  } else {
    SetTextureTransform(nullptr);
  }
}

void NiTexturingProperty::Map::SaveBinary(NiObjectStream& stream) {
  stream.WriteLinkID(m_spTexture);
  stream.WriteValue(m_usFlags);
  stream.WriteValue(m_usMaxAnisotropy);
  stream.WriteBool(m_pkTextureTransform != nullptr);
  if (m_pkTextureTransform != nullptr) m_pkTextureTransform->SaveBinary(stream);
}

void NiTexturingProperty::Map::CopyInto(Map& copy) const {
  copy.m_usFlags = m_usFlags;
  copy.m_usMaxAnisotropy = m_usMaxAnisotropy;
  copy.m_spTexture = m_spTexture;
  if (m_pkTextureTransform != nullptr) {
    copy.SetTextureTransform(
        new NiMapTransform(m_pkTextureTransform->GetTranslation(), m_pkTextureTransform->GetRotation(),
                           m_pkTextureTransform->GetScale(), m_pkTextureTransform->GetCenter(),
                           m_pkTextureTransform->GetMethod()));
  }
}

NiTexturingProperty::Map* NiTexturingProperty::Map::Clone() const {
  auto* copy = new Map;
  if (copy != nullptr) CopyInto(*copy);
  return copy;
}

bool NiTexturingProperty::Map::IsEqual(const Map& other) const {
  if (GetClassID() != other.GetClassID()) return false;
  const NiTexture* a = m_spTexture;
  const NiTexture* b = other.m_spTexture;
  if ((a == nullptr) != (b == nullptr)) return false;
  if (a != nullptr && !a->IsEqualTo(b)) return false;
  if (m_usFlags != other.m_usFlags || m_usMaxAnisotropy != other.m_usMaxAnisotropy) return false;
  if ((m_pkTextureTransform == nullptr) != (other.m_pkTextureTransform == nullptr)) return false;
  return m_pkTextureTransform == nullptr || *m_pkTextureTransform == *other.m_pkTextureTransform;
}

void NiTexturingProperty::Map::AddDebugStrings(NiDebugStringList* strings) const {
  strings->Add(NiDebugPointer("m_spTexture ", m_spTexture.Get()));
  strings->Add(NiDebugEnum("Clamp Mode ", GetClampMode(), kClampNames, CLAMP_MAX_MODES));
  strings->Add(NiDebugEnum("Filter Mode", GetFilterMode(), kFilterNames, FILTER_MAX_MODES));
  strings->Add(NiDebugUInt("Texture Coord Index ", GetTextureIndex()));
}

void NiTexturingProperty::BumpMap::LoadBinary(NiObjectStream& stream) {
  Map::LoadBinary(stream);
  stream.ReadValue(m_fLumaScale);
  stream.ReadValue(m_fLumaOffset);
  stream.ReadValue(m_fBumpMat00);
  stream.ReadValue(m_fBumpMat01);
  stream.ReadValue(m_fBumpMat10);
  stream.ReadValue(m_fBumpMat11);
}

void NiTexturingProperty::BumpMap::SaveBinary(NiObjectStream& stream) {
  Map::SaveBinary(stream);
  stream.WriteValue(m_fLumaScale);
  stream.WriteValue(m_fLumaOffset);
  stream.WriteValue(m_fBumpMat00);
  stream.WriteValue(m_fBumpMat01);
  stream.WriteValue(m_fBumpMat10);
  stream.WriteValue(m_fBumpMat11);
}

NiTexturingProperty::Map* NiTexturingProperty::BumpMap::Clone() const {
  auto* copy = new BumpMap;
  if (copy == nullptr) return nullptr;
  CopyInto(*copy);
  copy->m_fLumaScale = m_fLumaScale;
  copy->m_fLumaOffset = m_fLumaOffset;
  copy->m_fBumpMat00 = m_fBumpMat00;
  copy->m_fBumpMat01 = m_fBumpMat01;
  copy->m_fBumpMat10 = m_fBumpMat10;
  copy->m_fBumpMat11 = m_fBumpMat11;
  return copy;
}

bool NiTexturingProperty::BumpMap::IsEqual(const Map& other) const {
  if (!Map::IsEqual(other)) return false;
  const auto& bump = static_cast<const BumpMap&>(other);
  return m_fLumaScale == bump.m_fLumaScale && m_fLumaOffset == bump.m_fLumaOffset &&
         m_fBumpMat00 == bump.m_fBumpMat00 && m_fBumpMat01 == bump.m_fBumpMat01 &&
         m_fBumpMat10 == bump.m_fBumpMat10 && m_fBumpMat11 == bump.m_fBumpMat11;
}

void NiTexturingProperty::BumpMap::AddDebugStrings(NiDebugStringList* strings) const {
  strings->Add(NiDebugFloat("m_fLumaScale", m_fLumaScale));
  strings->Add(NiDebugFloat("m_fLumaOffset", m_fLumaOffset));
  strings->Add(NiDebugFloat("m_fBumpMat00", m_fBumpMat00));
  strings->Add(NiDebugFloat("m_fBumpMat01", m_fBumpMat01));
  strings->Add(NiDebugFloat("m_fBumpMat10", m_fBumpMat10));
  strings->Add(NiDebugFloat("m_fBumpMat11", m_fBumpMat11));
  Map::AddDebugStrings(strings);
}

void NiTexturingProperty::ParallaxMap::LoadBinary(NiObjectStream& stream) {
  Map::LoadBinary(stream);
  stream.ReadValue(m_fParallaxOffset);
}

void NiTexturingProperty::ParallaxMap::SaveBinary(NiObjectStream& stream) {
  Map::SaveBinary(stream);
  stream.WriteValue(m_fParallaxOffset);
}

NiTexturingProperty::Map* NiTexturingProperty::ParallaxMap::Clone() const {
  auto* copy = new ParallaxMap;
  if (copy == nullptr) return nullptr;
  CopyInto(*copy);
  copy->m_fParallaxOffset = m_fParallaxOffset;
  return copy;
}

bool NiTexturingProperty::ParallaxMap::IsEqual(const Map& other) const {
  return Map::IsEqual(other) && m_fParallaxOffset == static_cast<const ParallaxMap&>(other).m_fParallaxOffset;
}

void NiTexturingProperty::ParallaxMap::AddDebugStrings(NiDebugStringList* strings) const {
  strings->Add(NiDebugFloat("m_fParallaxOffset", m_fParallaxOffset));
  Map::AddDebugStrings(strings);
}

void NiTexturingProperty::ShaderMap::LoadBinary(NiObjectStream& stream) {
  Map::LoadBinary(stream);
  stream.ReadValue(m_uiID);
}

void NiTexturingProperty::ShaderMap::SaveBinary(NiObjectStream& stream) {
  Map::SaveBinary(stream);
  stream.WriteValue(m_uiID);
}

NiTexturingProperty::Map* NiTexturingProperty::ShaderMap::Clone() const {
  auto* copy = new ShaderMap(m_uiID);
  if (copy != nullptr) CopyInto(*copy);
  return copy;
}

bool NiTexturingProperty::ShaderMap::IsEqual(const Map& other) const {
  return Map::IsEqual(other) && m_uiID == static_cast<const ShaderMap&>(other).m_uiID;
}

// --- The property ------------------------------------------------------------------------

NiTexturingProperty::NiTexturingProperty() {
  SetApplyMode(APPLY_MODULATE);
  m_kMaps.SetAt(kInitialSlots - 1, nullptr);
}

NiTexturingProperty::NiTexturingProperty(const char* fileName) : NiTexturingProperty() {
  NiTexture* texture = NiSourceTexture::Create(fileName);
  m_kMaps.SetAt(BASE_INDEX, new Map(texture, 0, WRAP_S_WRAP_T, FILTER_BILERP));
}

NiTexturingProperty::~NiTexturingProperty() { DestroyMaps(); }

void NiTexturingProperty::DestroyMaps() {
  for (std::uint32_t i = 0; i < m_kMaps.GetSize(); ++i) {
    delete m_kMaps[i];
    m_kMaps[i] = nullptr;
  }
  m_kMaps.RemoveAll();
  if (m_pkShaderMaps != nullptr) {
    for (std::uint32_t i = 0; i < m_pkShaderMaps->GetSize(); ++i) delete (*m_pkShaderMaps)[i];
    delete m_pkShaderMaps;
    m_pkShaderMaps = nullptr;
  }
}

NiObject* NiTexturingProperty::CreateObject(const char**, std::uint32_t) { return new NiTexturingProperty; }

void NiTexturingProperty::StartUp() {
  for (std::uint32_t i = 0; i < INDEX_MAX; ++i) ms_akMapNames[i] = kMapNames[i];
  ms_spDefault = new NiTexturingProperty;
}

void NiTexturingProperty::ShutDown() {
  ms_spDefault = nullptr;
  for (NiFixedString& name : ms_akMapNames) name = NiFixedString();
}

const NiFixedString& NiTexturingProperty::GetMapName(std::uint32_t index) {
  static const NiFixedString none;
  return index < INDEX_MAX ? ms_akMapNames[index] : none;
}

bool NiTexturingProperty::GetMapIndex(const char* name, std::uint32_t& index) {
  if (name == nullptr) return false;
  for (std::uint32_t i = 0; i < INDEX_MAX; ++i) {
    const char* entry = ms_akMapNames[i];
    if (entry == nullptr) entry = kMapNames[i];
    if (entry == name || EqualNoCase(entry, name)) {
      index = i;
      return true;
    }
  }
  return false;
}

void NiTexturingProperty::SetApplyMode(ApplyMode mode) {
  m_usFlags = static_cast<std::uint16_t>((m_usFlags & ~APPLY_MASK) |
                                         ((static_cast<std::uint16_t>(mode) << APPLY_POS) & APPLY_MASK));
}

void NiTexturingProperty::SetDecalCount(std::uint32_t count) {
  m_usFlags = static_cast<std::uint16_t>((m_usFlags & ~DECAL_MASK) | ((count << DECAL_POS) & DECAL_MASK));
}

void NiTexturingProperty::UpdateMultiTexture(const Map* stored) {
  bool multi = stored != nullptr;
  for (std::uint32_t i = 1; !multi && i < m_kMaps.GetSize(); ++i) multi = m_kMaps[i] != nullptr;
  m_usFlags =
      static_cast<std::uint16_t>(multi ? (m_usFlags | MULTITEXTURE_MASK) : (m_usFlags & ~MULTITEXTURE_MASK));
}

NiTexturingProperty::Map* NiTexturingProperty::SetMap(std::uint32_t slot, Map* map) {
  if (slot >= DECAL_BASE) {
    SetDecalMap(slot - DECAL_BASE, map);
    return nullptr;
  }
  Map* old = m_kMaps.GetAt(slot);
  // A slot past a short array (one loaded with fewer slots) grows it.
  m_kMaps.SetAt(slot, map);
  if (slot >= 1) UpdateMultiTexture(map);
  return old;
}

void NiTexturingProperty::SetDecalMap(std::uint32_t n, Map* map) {
  const std::uint32_t slot = DECAL_BASE + n;
  Map* old = m_kMaps.GetAt(slot);
  std::uint32_t count = GetDecalMapCount();
  if (old == nullptr && map != nullptr) ++count;
  if (old != nullptr && map == nullptr && count != 0) --count;
  SetDecalCount(count);
  if (old != map) delete old;
  if (slot < m_kMaps.GetSize() || map != nullptr) m_kMaps.SetAt(slot, map);
  UpdateMultiTexture(map);
}

void NiTexturingProperty::SetShaderMap(std::uint32_t n, ShaderMap* map) {
  if (m_pkShaderMaps == nullptr) {
    m_pkShaderMaps = new NiTPrimitiveArray<ShaderMap*>(1);
    if (m_pkShaderMaps == nullptr) return;
  }
  if (n < m_pkShaderMaps->GetSize()) {
    ShaderMap* old = (*m_pkShaderMaps)[n];
    if (old != map) delete old;
    m_pkShaderMaps->SetAt(n, map);
  } else if (map != nullptr) {
    m_pkShaderMaps->SetAt(n, map);
  }
}

NiTexturingProperty::ShaderMap* NiTexturingProperty::GetShaderMap(std::uint32_t n) const {
  return m_pkShaderMaps != nullptr ? m_pkShaderMaps->GetAt(n) : nullptr;
}

std::uint32_t NiTexturingProperty::GetShaderMapCount() const {
  return m_pkShaderMaps != nullptr ? m_pkShaderMaps->GetSize() : 0;
}

NiTexturingProperty::Map* NiTexturingProperty::EnsureBaseMap() {
  Map* base = m_kMaps.GetAt(BASE_INDEX);
  if (base == nullptr) {
    base = new Map;
    if (base != nullptr) m_kMaps.SetAt(BASE_INDEX, base);
  }
  return base;
}

void NiTexturingProperty::SetBaseTexture(NiTexture* texture) {
  if (Map* base = EnsureBaseMap()) base->SetTexture(texture);
}

NiTexture* NiTexturingProperty::GetBaseTexture() const {
  Map* base = m_kMaps.GetAt(BASE_INDEX);
  return base != nullptr ? base->GetTexture() : nullptr;
}

void NiTexturingProperty::SetBaseClampMode(ClampMode mode) {
  if (Map* base = EnsureBaseMap()) base->SetClampMode(mode);
}

void NiTexturingProperty::SetBaseFilterMode(FilterMode mode) {
  if (Map* base = EnsureBaseMap()) base->SetFilterMode(mode);
}

void NiTexturingProperty::SetBaseTextureTransform(NiMapTransform* transform) {
  if (Map* base = EnsureBaseMap()) base->SetTextureTransform(transform);
}

NiMapTransform* NiTexturingProperty::GetBaseTextureTransform() const {
  Map* base = m_kMaps.GetAt(BASE_INDEX);
  return base != nullptr ? base->GetTextureTransform() : nullptr;
}

// --- Copy, stream, comparison -----------------------------------------------------------

NiObject* NiTexturingProperty::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiTexturingProperty;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_usFlags = m_usFlags;
  // An array of the same size.
  copy->m_kMaps.RemoveAll();
  if (m_kMaps.GetSize() != 0) copy->m_kMaps.SetAt(m_kMaps.GetSize() - 1, nullptr);
  for (std::uint32_t i = 0; i < m_kMaps.GetSize(); ++i) {
    if (m_kMaps[i] != nullptr) copy->m_kMaps.SetAt(i, m_kMaps[i]->Clone());
  }
  if (m_pkShaderMaps != nullptr) {
    copy->m_pkShaderMaps = new NiTPrimitiveArray<ShaderMap*>(1);
    if (copy->m_pkShaderMaps != nullptr) {
      for (std::uint32_t i = 0; i < m_pkShaderMaps->GetSize(); ++i) {
        ShaderMap* map = (*m_pkShaderMaps)[i];
        copy->m_pkShaderMaps->SetAt(i, map != nullptr ? static_cast<ShaderMap*>(map->Clone()) : nullptr);
      }
    }
  }
  return copy;
}

void NiTexturingProperty::LoadBinary(NiObjectStream& stream) {
  NiProperty::LoadBinary(stream);
  DestroyMaps();
  const std::uint32_t version = stream.GetFileVersion();
  if (version >= kVersion20_1_0_2) {
    stream.ReadValue(m_usFlags);
    if (GetApplyMode() >= APPLY_MAX_MODES) stream.MarkInvalid();
  } else {
    std::uint32_t apply = 0;
    stream.ReadValue(apply);
    if (apply > 4) {
      stream.MarkInvalid();
      return;
    }
    m_usFlags = 0;
    SetApplyMode(apply >= 3 ? APPLY_MODULATE : static_cast<ApplyMode>(apply));
  }
  // Decals are counted again as their links are resolved.
  SetDecalCount(0);

  std::uint32_t count = 0;
  stream.ReadValue(count);
  if (!stream.CheckCount(count, 1)) return;
  if (count != 0) m_kMaps.SetAt(count - 1, nullptr);
  if (version < kVersion20_2_0_5 && count > 6) m_kMaps.Reserve(count + 2);
  for (std::uint32_t slot = 0; slot < count && !stream.IsInvalid(); ++slot) {
    bool present = false;
    stream.ReadBool(present);
    if (!present) continue;
    Map* map = NewMapForSlot(slot, version);
    if (map == nullptr) {
      stream.MarkInvalid();
      return;
    }
    m_kMaps.SetAt(slot, map);
    map->LoadBinary(stream);
  }

  std::uint32_t shaderCount = 0;
  stream.ReadValue(shaderCount);
  if (!stream.CheckCount(shaderCount, 1)) return;
  if (shaderCount != 0) {
    m_pkShaderMaps = new NiTPrimitiveArray<ShaderMap*>(1);
    if (m_pkShaderMaps == nullptr) {
      stream.MarkInvalid();
      return;
    }
    m_pkShaderMaps->SetAt(shaderCount - 1, nullptr);
    for (std::uint32_t i = 0; i < shaderCount && !stream.IsInvalid(); ++i) {
      bool present = false;
      stream.ReadBool(present);
      if (!present) continue;
      auto* map = new ShaderMap;
      if (map == nullptr) {
        stream.MarkInvalid();
        return;
      }
      m_pkShaderMaps->SetAt(i, map);
      map->LoadBinary(stream);
    }
  }
  UpdateMultiTexture(nullptr);
}

void NiTexturingProperty::ResolveLinks(NiObjectStream& stream) {
  NiProperty::ResolveLinks(stream);
  std::uint32_t decals = 0;
  for (std::uint32_t slot = 0; slot < m_kMaps.GetSize(); ++slot) {
    Map* map = m_kMaps[slot];
    if (map == nullptr) continue;
    map->SetTexture(stream.ResolveNextLinkAs<NiTexture>());
    if (slot >= DECAL_BASE) ++decals;
  }
  SetDecalCount(decals);

  // Older files keep their first two decals in slots 6 and 7: they move to
  // the front of the decal slots, the others behind them.
  if (stream.GetFileVersion() < kVersion20_2_0_5) {
    Map* moved[2] = {m_kMaps.GetAt(NORMAL_INDEX), m_kMaps.GetAt(PARALLAX_INDEX)};
    const std::uint32_t d = (moved[0] != nullptr ? 1u : 0u) + (moved[1] != nullptr ? 1u : 0u);
    if (d != 0) {
      if (decals != 0) {
        for (std::uint32_t slot = m_kMaps.GetSize(); slot-- > DECAL_BASE;) {
          m_kMaps.SetAt(slot + d, m_kMaps[slot]);
          m_kMaps[slot] = nullptr;
        }
      }
      // Slot 6's map first, then slot 7's, so that no map is lost.
      std::uint32_t next = DECAL_BASE;
      for (Map* map : moved) {
        if (map == nullptr) continue;
        m_kMaps.SetAt(next++, map);
        ++decals;
      }
      m_kMaps.SetAt(NORMAL_INDEX, nullptr);
      m_kMaps.SetAt(PARALLAX_INDEX, nullptr);
      SetDecalCount(decals);
    }
  }
  if (m_pkShaderMaps != nullptr) {
    for (std::uint32_t i = 0; i < m_pkShaderMaps->GetSize(); ++i) {
      if (ShaderMap* map = (*m_pkShaderMaps)[i]) {
        map->SetTexture(stream.ResolveNextLinkAs<NiTexture>());
      }
    }
  }
  UpdateMultiTexture(nullptr);
}

bool NiTexturingProperty::RegisterForSave(NiObjectStream& stream) {
  if (!NiProperty::RegisterForSave(stream)) return false;
  for (std::uint32_t slot = 0; slot < m_kMaps.GetSize(); ++slot) {
    if (Map* map = m_kMaps[slot]) {
      if (NiTexture* texture = map->GetTexture()) texture->RegisterForSave(stream);
    }
  }
  for (std::uint32_t i = 0; i < GetShaderMapCount(); ++i) {
    if (ShaderMap* map = (*m_pkShaderMaps)[i]) {
      if (NiTexture* texture = map->GetTexture()) texture->RegisterForSave(stream);
    }
  }
  return true;
}

void NiTexturingProperty::SaveBinary(NiObjectStream& stream) {
  NiProperty::SaveBinary(stream);
  stream.WriteValue(m_usFlags);
  const std::uint32_t count = m_kMaps.GetSize();
  stream.WriteValue(count);
  for (std::uint32_t slot = 0; slot < count; ++slot) {
    Map* map = m_kMaps[slot];
    stream.WriteBool(map != nullptr);
    if (map != nullptr) map->SaveBinary(stream);
  }
  const std::uint32_t shaderCount = GetShaderMapCount();
  stream.WriteValue(shaderCount);
  for (std::uint32_t i = 0; i < shaderCount; ++i) {
    ShaderMap* map = (*m_pkShaderMaps)[i];
    stream.WriteBool(map != nullptr);
    if (map != nullptr) map->SaveBinary(stream);
  }
}

bool NiTexturingProperty::IsEqualTo(const NiObject* other) const {
  if (!NiProperty::IsEqualTo(other)) return false;
  const auto* texturing = NiDynamicCast<NiTexturingProperty>(other);
  if (texturing == nullptr || texturing->m_usFlags != m_usFlags ||
      texturing->m_kMaps.GetSize() != m_kMaps.GetSize())
    return false;
  for (std::uint32_t slot = 0; slot < m_kMaps.GetSize(); ++slot) {
    const Map* a = m_kMaps[slot];
    const Map* b = texturing->m_kMaps[slot];
    if ((a == nullptr) != (b == nullptr)) return false;
    if (a != nullptr && !a->IsEqual(*b)) return false;
  }
  if ((m_pkShaderMaps == nullptr) != (texturing->m_pkShaderMaps == nullptr)) return false;
  if (m_pkShaderMaps == nullptr) return true;
  if (m_pkShaderMaps->GetSize() != texturing->m_pkShaderMaps->GetSize()) return false;
  for (std::uint32_t i = 0; i < m_pkShaderMaps->GetSize(); ++i) {
    const ShaderMap* a = (*m_pkShaderMaps)[i];
    const ShaderMap* b = (*texturing->m_pkShaderMaps)[i];
    if ((a == nullptr) != (b == nullptr)) return false;
    if (a != nullptr && !a->IsEqual(*b)) return false;
  }
  return true;
}

void NiTexturingProperty::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiProperty::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiTexturingProperty"));
  for (std::uint32_t slot = 0; slot < m_kMaps.GetSize(); ++slot) {
    const Map* map = m_kMaps[slot];
    if (map == nullptr) continue;
    if (slot < DECAL_BASE) {
      strings->Add(NiDebugUInt(kDebugLabels[slot], slot));
    } else {
      char label[48];
      std::snprintf(label, sizeof(label), "MultiTexture Decal Map %u", slot - DECAL_BASE);
      strings->Add(NiDebugUInt(label, slot));
    }
    map->AddDebugStrings(strings);
  }
  for (std::uint32_t i = 0; i < GetShaderMapCount(); ++i) {
    const ShaderMap* map = (*m_pkShaderMaps)[i];
    if (map == nullptr) continue;
    strings->Add(NiDebugUInt("Shader Map", i));
    strings->Add(NiDebugUInt("m_uiID", map->m_uiID));
    map->Map::AddDebugStrings(strings);
  }
}
