#include "engine/main/geometry/NiGeometryData.h"

#include <atomic>
#include <cstring>

#include "engine/main/geometry/NiRawArrays.h"
#include "engine/main/object/NiObjectGroup.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiGeometryData, NiObject);

namespace {

// Ids in order of creation, wrapping at 16 bits.
std::uint16_t NextID() {
  static std::atomic<std::uint16_t> counter{0};
  return counter.fetch_add(1, std::memory_order_relaxed);
}

constexpr std::uint32_t kVersion10_1_0_114 = NiObjectStream::MakeVersion(10, 1, 0, 114);
constexpr std::uint32_t kVersion10_3_0_7 = NiObjectStream::MakeVersion(10, 3, 0, 7);

}  // namespace

NiGeometryData::NiGeometryData() : m_usID(NextID()) {}

NiGeometryData::~NiGeometryData() {
  FreeArrays();
  SetGroup(nullptr);
}

void NiGeometryData::SetGroup(NiObjectGroup* group) {
  // Arrays carved from the current group stay tied to it.
  if (group == m_pkGroup || m_uiGroupArrays != 0) return;
  if (group != nullptr) group->AddRef();
  if (m_pkGroup != nullptr) m_pkGroup->Release();
  m_pkGroup = group;
}

void* NiGeometryData::AllocateArray(std::uint32_t bytes, std::uint32_t slot) {
  if (bytes == 0) return nullptr;
  if (m_pkGroup != nullptr) {
    if (void* carved = m_pkGroup->Allocate(bytes)) {
      m_uiGroupArrays |= 1u << slot;
      return carved;
    }
  }
  m_uiGroupArrays &= ~(1u << slot);
  return NiMemObject::operator new[](bytes);
}

void NiGeometryData::ReleaseArray(void* array, std::uint32_t slot) {
  if (array == nullptr) return;
  if ((m_uiGroupArrays & (1u << slot)) != 0) {
    m_uiGroupArrays &= ~(1u << slot);
    m_pkGroup->Release();
  } else {
    NiMemObject::operator delete[](array);
  }
}

void NiGeometryData::FreeArrays() {
  ReleaseArray(m_pkVertex, SLOT_VERTEX);
  ReleaseArray(m_pkNormal, SLOT_NORMAL);
  ReleaseArray(m_pkColor, SLOT_COLOR);
  ReleaseArray(m_pkTexture, SLOT_TEXTURE);
  m_pkVertex = nullptr;
  m_pkNormal = nullptr;
  m_pkColor = nullptr;
  m_pkTexture = nullptr;
}

void NiGeometryData::SetVertexCount(std::uint16_t count) {
  if (HasArrays() && count > m_usArrayVertices) return;
  m_usVertices = count;
  m_usActiveVertices = count;
}

const NiPoint2* NiGeometryData::GetTextureSet(std::uint16_t index) const {
  if (m_pkTexture == nullptr || index >= GetTextureSets()) return nullptr;
  return m_pkTexture + static_cast<std::size_t>(index) * m_usVertices;
}

void NiGeometryData::SetData(std::uint16_t vertexCount, const NiPoint3* vertices, const NiPoint3* normals,
                             const NiColorA* colors, const NiPoint2* textures, std::uint16_t textureSets,
                             std::uint16_t normalMethod) {
  FreeArrays();
  m_usVertices = vertexCount;
  m_usActiveVertices = vertexCount;
  m_usArrayVertices = vertexCount;
  m_usDataFlags = static_cast<std::uint16_t>((textureSets & TEXTURE_SET_MASK) |
                                             ((normalMethod << NORMAL_METHOD_SHIFT) & NORMAL_METHOD_MASK));
  auto copy = [this](const void* source, std::uint32_t bytes, std::uint32_t slot) -> void* {
    if (source == nullptr || bytes == 0) return nullptr;
    void* array = AllocateArray(bytes, slot);
    if (array != nullptr) std::memcpy(array, source, bytes);
    return array;
  };
  m_pkVertex = static_cast<NiPoint3*>(copy(vertices, vertexCount * 12u, SLOT_VERTEX));
  m_pkNormal = static_cast<NiPoint3*>(copy(normals, GetNormalCount() * 12u, SLOT_NORMAL));
  m_pkColor = static_cast<NiColorA*>(copy(colors, vertexCount * 16u, SLOT_COLOR));
  m_pkTexture = static_cast<NiPoint2*>(copy(textures, vertexCount * 8u * GetTextureSets(), SLOT_TEXTURE));
  if (m_pkTexture == nullptr) m_usDataFlags = static_cast<std::uint16_t>(m_usDataFlags & ~TEXTURE_SET_MASK);
}

std::uint32_t NiGeometryData::GetMemorySize() const {
  std::uint32_t bytes = 0;
  if (m_pkVertex != nullptr) bytes += 12u * m_usVertices;
  if (m_pkNormal != nullptr) bytes += 12u * GetNormalCount();
  if (m_pkColor != nullptr) bytes += 16u * m_usVertices;
  if (m_pkTexture != nullptr) bytes += 8u * m_usVertices * GetTextureSets();
  return bytes;
}

void NiGeometryData::CopyMembers(NiGeometryData* copy, NiCloneContext& context) const {
  RegisterCopy(context, copy);
  copy->SetData(m_usVertices, m_pkVertex, m_pkNormal, m_pkColor, m_pkTexture, GetTextureSets(),
                GetNormalMethod());
  copy->m_usActiveVertices = m_usActiveVertices;
  copy->m_kBound = m_kBound;
  copy->m_usConsistency = m_usConsistency;
  copy->m_ucKeepFlags = m_ucKeepFlags;
  copy->m_ucCompressFlags = m_ucCompressFlags;
  copy->m_spAdditionalData = m_spAdditionalData;
}

// --- Stream ------------------------------------------------------------------------------

void NiGeometryData::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  FreeArrays();
  if (stream.GetFileVersion() >= kVersion10_1_0_114) {
    std::uint32_t groupId = 0;
    stream.ReadValue(groupId);
    SetGroup(stream.GetGroupFromID(groupId));
  }
  stream.ReadValue(m_usVertices);
  m_usActiveVertices = m_usVertices;
  m_usArrayVertices = m_usVertices;
  stream.ReadValue(m_ucKeepFlags);
  stream.ReadValue(m_ucCompressFlags);

  auto readArray = [this, &stream](std::uint32_t count, std::uint32_t elementSize,
                                   std::uint32_t componentSize, std::uint32_t slot) -> void* {
    if (count == 0 || !stream.CheckCount(count, elementSize)) return nullptr;
    void* array = AllocateArray(count * elementSize, slot);
    if (array == nullptr) {
      stream.MarkInvalid();
      return nullptr;
    }
    stream.ReadArray(array, count * elementSize / componentSize, componentSize);
    return array;
  };

  bool present = false;
  stream.ReadBool(present);
  if (present) m_pkVertex = static_cast<NiPoint3*>(readArray(m_usVertices, 12, 4, SLOT_VERTEX));
  stream.ReadValue(m_usDataFlags);
  stream.ReadBool(present);
  if (present) m_pkNormal = static_cast<NiPoint3*>(readArray(GetNormalCount(), 12, 4, SLOT_NORMAL));
  m_kBound.LoadBinary(stream);
  stream.ReadBool(present);
  if (present) m_pkColor = static_cast<NiColorA*>(readArray(m_usVertices, 16, 4, SLOT_COLOR));
  const std::uint32_t sets = GetTextureSets();
  if (sets != 0) {
    m_pkTexture = static_cast<NiPoint2*>(
        readArray(static_cast<std::uint32_t>(m_usVertices) * sets, 8, 4, SLOT_TEXTURE));
  }
  stream.ReadValue(m_usConsistency);
  m_usConsistency = static_cast<std::uint16_t>(m_usConsistency & CONSISTENCY_MASK);
  if (stream.GetFileVersion() >= kVersion10_3_0_7) stream.ReadLinkID();
}

void NiGeometryData::ResolveLinks(NiObjectStream& stream) {
  NiObject::ResolveLinks(stream);
  if (stream.GetFileVersion() >= kVersion10_3_0_7) {
    m_spAdditionalData = stream.ResolveNextLinkAs<NiAdditionalGeometryData>();
  }
}

bool NiGeometryData::RegisterForSave(NiObjectStream& stream) {
  if (!NiObject::RegisterForSave(stream)) return false;
  if (m_spAdditionalData != nullptr) m_spAdditionalData->RegisterForSave(stream);
  return true;
}

void NiGeometryData::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  if (m_pkTexture == nullptr) m_usDataFlags = static_cast<std::uint16_t>(m_usDataFlags & ~TEXTURE_SET_MASK);
  stream.WriteValue(stream.GetGroupID(m_pkGroup));
  stream.WriteValue(m_usVertices);
  stream.WriteValue(m_ucKeepFlags);
  stream.WriteValue(m_ucCompressFlags);
  stream.WriteBool(m_pkVertex != nullptr);
  if (m_pkVertex != nullptr) stream.WriteFloats(&m_pkVertex->x, 3u * m_usVertices);
  stream.WriteValue(m_usDataFlags);
  stream.WriteBool(m_pkNormal != nullptr);
  if (m_pkNormal != nullptr) stream.WriteFloats(&m_pkNormal->x, 3u * GetNormalCount());
  m_kBound.SaveBinary(stream);
  stream.WriteBool(m_pkColor != nullptr);
  if (m_pkColor != nullptr) stream.WriteFloats(&m_pkColor->r, 4u * m_usVertices);
  if (m_pkTexture != nullptr) stream.WriteFloats(&m_pkTexture->x, 2u * m_usVertices * GetTextureSets());
  stream.WriteValue(static_cast<std::uint16_t>(m_usConsistency & CONSISTENCY_MASK));
  stream.WriteLinkID(m_spAdditionalData);
}

bool NiGeometryData::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* data = NiDynamicCast<NiGeometryData>(other);
  if (data == nullptr || data->m_usVertices != m_usVertices ||
      data->m_usActiveVertices != m_usActiveVertices) {
    return false;
  }
  if ((m_pkVertex == nullptr) != (data->m_pkVertex == nullptr) || m_ucKeepFlags != data->m_ucKeepFlags ||
      m_ucCompressFlags != data->m_ucCompressFlags ||
      !NiRawArrays::Same(m_pkVertex, data->m_pkVertex, m_usVertices)) {
    return false;
  }
  if ((m_pkNormal == nullptr) != (data->m_pkNormal == nullptr)) return false;
  if (m_pkNormal != nullptr && (GetNormalMethod() != data->GetNormalMethod() ||
                                !NiRawArrays::Same(m_pkNormal, data->m_pkNormal, GetNormalCount()))) {
    return false;
  }
  if (m_kBound != data->m_kBound) return false;
  if (!NiRawArrays::Same(m_pkColor, data->m_pkColor, m_usVertices)) return false;
  if ((m_pkTexture == nullptr) != (data->m_pkTexture == nullptr)) return false;
  if (m_pkTexture != nullptr &&
      (GetTextureSets() != data->GetTextureSets() ||
       !NiRawArrays::Same(m_pkTexture, data->m_pkTexture,
                          static_cast<std::uint32_t>(m_usVertices) * GetTextureSets()))) {
    return false;
  }
  if ((m_spAdditionalData == nullptr) != (data->m_spAdditionalData == nullptr)) return false;
  return m_spAdditionalData == nullptr || m_spAdditionalData->IsEqualTo(data->m_spAdditionalData);
}

void NiGeometryData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiGeometryData"));
  strings->Add(NiDebugUShort("m_usVertices", m_usVertices));
  strings->Add(NiDebugUShort("m_usActiveVertices", m_usActiveVertices));
  strings->Add(m_kBound.GetViewerString("m_kBound"));
  strings->Add(NiDebugUShort("m_usDataFlags", m_usDataFlags));
}
