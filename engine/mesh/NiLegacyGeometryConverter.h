#pragma once
// Turns the geometry of scene files of version 20.3.0.9 and older
// (triangle shapes, strips and lines with their data, skins and skin
// partitions, screen elements) into meshes after the file is read, and
// removes legacy geometry that could not be converted when the read is
// finished.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiCollisionObject.h"

class NiAVObject;
class NiColorA;
class NiGeometry;
class NiGeometryData;
class NiMesh;
class NiMeshScreenElements;
class NiObjectNET;
class NiScreenElementsData;
class NiSkinData;
class NiSkinInstance;
class NiSkinPartition;

class NiLegacyGeometryConverter {
 public:
  static constexpr std::uint32_t kLastConvertedVersion = 0x14030009;  // 20.3.0.9
  enum Result : std::uint32_t { CONVERTED = 0, SHARED = 1, NOT_CONVERTED = 2 };

  // The process-wide switch of the conversions of older files (this
  // library's and the morpher conversion of the animation library): on
  // from the start.
  static void SetConversionSwitch(bool on) { ms_bConversionSwitch = on; }
  static bool GetConversionSwitch() { return ms_bConversionSwitch; }

  // The pass registered with the scene-file reader, and the final pass.
  static void ConvertScene(NiObjectStream& stream, const NiObjectStream::TopLevelArray& objects);
  static void FinishScene(NiObjectStream& stream, const NiObjectStream::TopLevelArray& objects);
  // Detaches legacy geometry from its parent, through nodes.
  static void RemoveLeftoverGeometry(NiObject* object);
  // A controller of exactly that class on the bones' chain up to the root.
  static bool HasControllerOnBoneChain(const NiSkinInstance* skin, const char* className);
  // A "NiGeomMorpherController" in any letter case.
  static bool HasGeomMorpher(const NiObjectNET* object);
  // The skin partition of the legacy object a morphed mesh was made from
  // during the read of `stream` (the later passes of that read lay their
  // morph targets out through it); null for any other mesh. Kept from the
  // conversion pass until the final pass of the read.
  static NiSkinPartition* FindLegacyPartition(const NiObjectStream& stream, const NiMesh* mesh);

  // --- Stream rules -----------------------------------------------------------
  // CPU write mutable (consistency 0 or 0x8000) or static (0x4000), plus
  // CPU read with the keep bit or a mutable consistency.
  static std::uint8_t GetStreamAccess(std::uint8_t keepFlags, std::uint16_t consistency,
                                      std::uint8_t keepBit);
  // Strips stitched into one list of L1 + ... + Ln + 3(n - 1) indices.
  static std::vector<std::uint32_t> StitchStrips(const std::uint16_t* source, std::uint32_t sourceLength,
                                                 std::uint16_t strips, const std::uint16_t* lengths);
  // The pairs (k, k + 1) of every set flag, (k, 0) for the last vertex.
  static std::vector<std::uint32_t> LineIndices(const std::uint8_t* flags, std::uint32_t vertices);
  // Inserts (bone, weight) into four slots kept sorted by weight, largest
  // first; the pair pushed out of the fourth slot is dropped.
  static void InsertWeight(float (&weights)[4], std::int16_t (&bones)[4], std::int16_t bone, float weight);
  // Colours packed for a platform; the format word.
  static std::uint32_t PackColors(std::uint32_t* destination, const NiColorA* colors, std::uint32_t count,
                                  std::uint32_t platform);
  // The format of an additional data channel type.
  static std::uint32_t ChannelFormat(std::uint32_t type);

 private:
  static inline bool ms_bConversionSwitch = true;
  NiLegacyGeometryConverter() = default;
  std::uint32_t ConvertSubtree(NiObject* object, NiObjectStream& stream, std::uint32_t position,
                               std::uint32_t count);
  Result ConvertGeometry(NiGeometry* object, NiMesh* mesh);
  bool ConvertPrimitives();
  bool ConvertPartitionedSkin();
  bool ConvertVectors();
  void ConvertColors();
  void ConvertTextureSets();
  void ConvertDataChannels();
  void ConvertSkinWeights();
  void CreateSkinningModifier();
  // The object's material entries and active material; the renderer's
  // default material for a mesh left without one.
  void ConvertMaterials();
  // A clone of the collision object taken from the legacy object.
  void MoveCollisionObject();
  // Polygon records, handles, counts and steps of legacy screen elements;
  // false when the records in use do not fit the mesh's streams.
  static bool ConvertScreenElements(const NiScreenElementsData& data, NiMeshScreenElements& mesh);
  // Remembers (or forgets, with null) the partition of a morphed mesh.
  static void RecordLegacyPartition(const NiObjectStream* stream, NiMesh* mesh, NiSkinPartition* partition);
  bool CreateIndexStream(const std::vector<std::uint32_t>& indices);
  // Vertex data of `size` bytes per legacy vertex, through the partitions.
  bool CopyThroughPartitions(const NiFixedString& semantic, std::uint32_t index, std::uint32_t format,
                             std::uint8_t access, const void* source, std::uint32_t size);

  std::map<const NiGeometryData*, NiMesh*> m_kShared;
  NiMesh* m_pkMesh = nullptr;
  NiGeometry* m_pkObject = nullptr;
  NiGeometryData* m_pkData = nullptr;
  NiSkinInstance* m_pkSkin = nullptr;
  NiSkinData* m_pkSkinData = nullptr;
  NiSkinPartition* m_pkPartition = nullptr;
  NiCollisionObjectPtr m_spCollision;
  std::uint32_t m_uiPartitions = 0;
  std::uint8_t m_ucKeep = 0;
  std::uint16_t m_usConsistency = 0;
  std::uint32_t m_uiLegacyVertices = 0;
  std::uint32_t m_uiMeshVertices = 0;
  bool m_bSkinned = false;
  bool m_bPartitioned = false;
  bool m_bMorphed = false;
  bool m_bAttach = true;
};
