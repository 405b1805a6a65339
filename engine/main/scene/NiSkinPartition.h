#pragma once
// A skinned mesh split into partitions small enough for the hardware: each
// partition has its own bone list, the mesh vertices it uses (vertex map),
// per vertex and bone slot a weight and an index into its bone list, and
// its triangles, as a list or as strips.
#include <cstdint>

#include "engine/main/object/NiObject.h"
#include "engine/system/NiMemObject.h"

class NiSkinPartition : public NiObject {
  NiDeclareType

      public : class Partition : public NiMemObject {
   public:
    Partition() = default;
    ~Partition();
    Partition(const Partition&) = delete;
    Partition& operator=(const Partition&) = delete;

    // Replaces the arrays by zeroed ones of the given counts, all present;
    // with strips the lengths are copied from `stripLengths` (zeros when
    // null) and the index list holds their sum. False (and an empty
    // partition) when the arrays cannot be had.
    bool Create(std::uint16_t vertices, std::uint16_t triangles, std::uint16_t bones,
                std::uint16_t bonesPerVertex, std::uint16_t strips = 0,
                const std::uint16_t* stripLengths = nullptr);
    void Free();
    // The number of triangle indexes: the sum of the strip lengths with
    // strips, three per triangle without.
    std::uint32_t GetIndexCount() const;

    bool Load(NiObjectStream& stream);
    void Save(NiObjectStream& stream) const;
    bool IsEqual(const Partition& other) const;

    std::uint16_t* m_pusBones = nullptr;         // m_usBones entries
    float* m_pfWeights = nullptr;                // vertices × bones per vertex
    std::uint16_t* m_pusVertexMap = nullptr;     // index into the whole mesh, per vertex
    std::uint8_t* m_pucBonePalette = nullptr;    // vertices × bones per vertex, into m_pusBones
    std::uint16_t* m_pusTriList = nullptr;       // GetIndexCount() entries
    std::uint16_t* m_pusStripLengths = nullptr;  // m_usStrips entries
    std::uint16_t m_usVertices = 0;
    std::uint16_t m_usTriangles = 0;
    std::uint16_t m_usBones = 0;
    std::uint16_t m_usStrips = 0;
    std::uint16_t m_usBonesPerVertex = 0;
  };

  NiSkinPartition() = default;
  ~NiSkinPartition() override;

  std::uint32_t GetPartitionCount() const { return m_uiPartitions; }
  Partition* GetPartitions() const { return m_pkPartitions; }
  // Replaces the partitions by `count` empty ones; false (and none) when
  // they cannot be had.
  bool SetPartitionCount(std::uint32_t count);
  // True when every partition's bones lie below `boneCount` (the skin's).
  bool BonesBelow(std::uint32_t boneCount) const;
  // True when every partition's vertex map lies below `vertexCount` (the
  // mesh's).
  bool VertexMapsBelow(std::uint32_t vertexCount) const;

  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 protected:
  void FreePartitions();

  std::uint32_t m_uiPartitions = 0;
  Partition* m_pkPartitions = nullptr;
};

using NiSkinPartitionPtr = NiPointer<NiSkinPartition>;
