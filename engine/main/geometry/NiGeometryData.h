#pragma once
// Legacy geometry data: per-vertex arrays (positions, normals, colours,
// texture coordinates) and a bound, from the scene files that came before
// meshes. The arrays of a loaded object may be carved out of a memory group
// of the stream instead of being allocated one by one.
#include <cstdint>

#include "engine/main/geometry/NiAdditionalGeometryData.h"
#include "engine/main/object/NiObject.h"
#include "engine/math/NiColorA.h"
#include "engine/math/NiPoint2.h"
#include "engine/math/NiPoint3.h"
#include "engine/math/NiSphereBound.h"

class NiObjectGroup;

class NiGeometryData : public NiObject {
  NiDeclareType

      public :
      // Data flags: the texture-coordinate set count and the normal method.
      static constexpr std::uint16_t TEXTURE_SET_MASK = 0x003F;
  static constexpr std::uint16_t NORMAL_METHOD_MASK = 0xF000;
  static constexpr std::uint16_t NORMAL_METHOD_SHIFT = 12;
  static constexpr std::uint16_t CONSISTENCY_MASK = 0xF000;

  NiGeometryData();
  ~NiGeometryData() override;

  std::uint16_t GetVertexCount() const { return m_usVertices; }
  std::uint16_t GetActiveVertexCount() const { return m_usActiveVertices; }
  virtual void SetActiveVertexCount(std::uint16_t count) { m_usActiveVertices = count; }
  // Sets the vertex count and the active vertex count. The arrays keep
  // their size: a count above the one they were made for is refused while
  // any array exists.
  virtual void SetVertexCount(std::uint16_t count);
  std::uint16_t GetID() const { return m_usID; }
  const NiSphereBound& GetBound() const { return m_kBound; }
  void SetBound(const NiSphereBound& bound) { m_kBound = bound; }
  const NiPoint3* GetVertices() const { return m_pkVertex; }
  const NiPoint3* GetNormals() const { return m_pkNormal; }
  const NiColorA* GetColors() const { return m_pkColor; }
  const NiPoint2* GetTextures() const { return m_pkTexture; }
  std::uint16_t GetTextureSets() const { return m_usDataFlags & TEXTURE_SET_MASK; }
  std::uint16_t GetNormalMethod() const {
    return static_cast<std::uint16_t>((m_usDataFlags & NORMAL_METHOD_MASK) >> NORMAL_METHOD_SHIFT);
  }
  std::uint16_t GetDataFlags() const { return m_usDataFlags; }
  std::uint16_t GetConsistency() const { return m_usConsistency; }
  std::uint8_t GetKeepFlags() const { return m_ucKeepFlags; }
  std::uint8_t GetCompressFlags() const { return m_ucCompressFlags; }
  NiAdditionalGeometryData* GetAdditionalGeometryData() const { return m_spAdditionalData; }
  void SetAdditionalGeometryData(NiAdditionalGeometryData* data) { m_spAdditionalData = data; }
  // The first pair of texture-coordinate set `index`, or null.
  const NiPoint2* GetTextureSet(std::uint16_t index) const;

  // Replaces the arrays with copies of the given ones (null: none).
  // `normalMethod` 0 keeps one normal per vertex, otherwise normals,
  // binormals and tangents.
  void SetData(std::uint16_t vertexCount, const NiPoint3* vertices, const NiPoint3* normals,
               const NiColorA* colors, const NiPoint2* textures, std::uint16_t textureSets,
               std::uint16_t normalMethod);

  // Bytes the arrays need in a memory group.
  std::uint32_t GetMemorySize() const override;
  NiObjectGroup* GetGroup() const override { return m_pkGroup; }
  // The object holds a use of its group while it keeps it.
  void SetGroup(NiObjectGroup* group) override;

  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  // An array of `bytes` from the group (bit `slot` of the group mask
  // records it) or from the engine's array allocation.
  void* AllocateArray(std::uint32_t bytes, std::uint32_t slot);
  void ReleaseArray(void* array, std::uint32_t slot);
  void FreeArrays();
  bool HasArrays() const {
    return m_pkVertex != nullptr || m_pkNormal != nullptr || m_pkColor != nullptr || m_pkTexture != nullptr;
  }
  void CopyMembers(NiGeometryData* copy, NiCloneContext& context) const;
  std::uint32_t GetNormalCount() const {
    return static_cast<std::uint32_t>(m_usVertices) * (GetNormalMethod() != 0 ? 3u : 1u);
  }

  enum ArraySlot : std::uint32_t {
    SLOT_VERTEX = 0,
    SLOT_NORMAL = 1,
    SLOT_COLOR = 2,
    SLOT_TEXTURE = 3,
    SLOT_SUBCLASS = 4,
  };

  NiObjectGroup* m_pkGroup = nullptr;
  std::uint16_t m_usVertices = 0;
  std::uint16_t m_usID;
  NiSphereBound m_kBound;
  NiPoint3* m_pkVertex = nullptr;
  NiPoint3* m_pkNormal = nullptr;
  NiColorA* m_pkColor = nullptr;
  NiPoint2* m_pkTexture = nullptr;
  std::uint16_t m_usActiveVertices = 0;
  std::uint16_t m_usDataFlags = 0;
  std::uint16_t m_usConsistency = 0;
  std::uint8_t m_ucKeepFlags = 0;
  std::uint8_t m_ucCompressFlags = 0;
  NiAdditionalGeometryDataPtr m_spAdditionalData;
  // The vertex count the arrays were made for.
  std::uint16_t m_usArrayVertices = 0;
  // Which arrays were carved from the group (bit per slot).
  std::uint32_t m_uiGroupArrays = 0;
};

using NiGeometryDataPtr = NiPointer<NiGeometryData>;
