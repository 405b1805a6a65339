#pragma once
// Building scene graphs in code and writing them as scene files: the tool
// behind the sample installation's .nif files, the tests and the benchmark.
//
// SceneBuilder makes named nodes with transforms and extra data, triangle
// lists, strips, lines and skinned meshes, and saves graphs through
// NiObjectStream; it can also turn a saved file into the
// maker's header variant ("KOVNIF"). RawNifWriter composes scene files of
// any version byte by byte, for files the stream itself no longer writes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/main/geometry/NiLines.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiNode.h"
#include "engine/math/NiPoint3.h"

namespace scenetools {

using Bytes = std::vector<std::uint8_t>;

class SceneBuilder {
 public:
  // A node named `name` placed at `translate` with `scale`.
  static NiNodePtr MakeNode(const char* name, const NiPoint3& translate = NiPoint3::ZERO, float scale = 1.0f);
  // Attaches a text extra-data entry named `name` (unnamed when null).
  static bool AddStringExtraData(NiObjectNET* object, const char* name, const char* value);
  static bool AddBinaryExtraData(NiObjectNET* object, const char* name, const void* data, std::uint32_t size);
  static bool AddStringsExtraData(NiObjectNET* object, const char* name,
                                  const std::vector<const char*>& values);

  // A tree of `nodeCount` named nodes, each with one text extra-data entry
  // and `fanOut` children at most per node (breadth first).
  static NiNodePtr MakeGeneratedTree(std::uint32_t nodeCount, std::uint32_t fanOut);

  // --- Geometry -----------------------------------------------------------------------
  // A cube of side `size` centred on the origin: four vertices per face
  // (normals, one texture-coordinate set) and twelve triangles; with a
  // texturing property whose base map is the image file `textureFile`
  // (none when null).
  static NiTriShapePtr MakeTexturedCube(const char* name, float size, const char* textureFile);
  // A flat grid of `columns` by `rows` quads in the XY plane from `origin`
  // (unit quads, normals up, texture coordinates across the grid) as a
  // triangle list of 2 × columns × rows triangles.
  static NiTriShapePtr MakeGridShape(const char* name, std::uint16_t columns, std::uint16_t rows,
                                     const NiPoint3& origin = NiPoint3::ZERO);
  // A band of `columns` quads as one triangle strip (2 × columns triangles).
  static NiTriStripsPtr MakeStripBand(const char* name, std::uint16_t columns);
  // A closed loop of `count` points on a unit circle: every point is joined
  // to the next, the last one to none.
  static NiLinesPtr MakeLineLoop(const char* name, std::uint16_t count);
  // Binds a grid shape (from MakeGridShape) to a chain of `boneCount` new
  // bone nodes below `skeleton`: each row of vertices follows the bone of
  // its height, with one partition holding the whole mesh. False when the
  // shape has no triangle data or the skin cannot be made.
  static bool SkinShape(NiTriShape* shape, NiNode* skeleton, std::uint16_t boneCount);
  // The sample installation's first geometry below one node: a textured
  // cube, a strip, lines and a small skinned mesh with its skeleton.
  static NiNodePtr MakeSampleGeometry(const char* textureFile);
  // `shapes` grid shapes of `trianglesPerShape` triangles each (rounded
  // down to whole quad rows of eight columns) below one root, the first
  // `skinned` of them bound to skeletons of two bones.
  static NiNodePtr MakeGeneratedGeometry(std::uint32_t shapes, std::uint32_t trianglesPerShape,
                                         std::uint32_t skinned);

  // The scene file of the top-level objects; empty on failure.
  static Bytes Save(const std::vector<NiObject*>& topObjects);
  static bool SaveFile(const std::vector<NiObject*>& topObjects, const char* path);
  // The top-level objects of a scene file, or none (with the stream's error
  // in `error` when given).
  static std::vector<NiObjectPtr> Load(const Bytes& file, std::uint32_t* error = nullptr);

  // The same file with the maker's header line and version word.
  static Bytes ToMakerVariant(const Bytes& file);
};

// Writes scene files field by field: a header for any version, the class
// table, object sizes, the string table, groups, object records given as
// bytes and the top-level links. Fields are written only for the versions
// that carry them, as the reader expects.
class RawNifWriter {
 public:
  explicit RawNifWriter(std::uint32_t version, std::uint8_t byteOrder = 1)
      : m_uiVersion(version), m_ucByteOrder(byteOrder) {}

  // A class name; its index.
  std::uint16_t AddClass(const std::string& name);
  // An interned string of the string table; its index.
  std::int32_t AddString(const std::string& text);
  void AddGroup(std::uint32_t size) { m_kGroups.push_back(size); }
  // An object record of class `classIndex` (with the skippable bit when
  // asked); its link id.
  std::int32_t AddObject(std::uint16_t classIndex, const Bytes& record, bool skippable = false);
  void AddTopLevel(std::int32_t linkId) { m_kTopLevel.push_back(linkId); }
  // Replaces the header line (default: the stream's own).
  void SetHeaderLine(const std::string& line) { m_kHeaderLine = line; }
  // The stored version word (default: the version).
  void SetStoredVersion(std::uint32_t word) {
    m_uiStoredVersion = word;
    m_bStoredVersionSet = true;
  }

  Bytes Build() const;

  // Field helpers in the writer's byte order.
  void U8(Bytes& out, std::uint8_t value) const { out.push_back(value); }
  void U16(Bytes& out, std::uint16_t value) const;
  void U32(Bytes& out, std::uint32_t value) const;
  void I32(Bytes& out, std::int32_t value) const { U32(out, static_cast<std::uint32_t>(value)); }
  void F32(Bytes& out, float value) const;
  void Text(Bytes& out, const std::string& text) const;  // 32-bit length and bytes
  // The name field of an NiObjectNET or extra-data record for this
  // version: a string index from 20.1.0.1, inline text before.
  void Name(Bytes& out, const std::string& name);
  // The NiObjectNET part: name, extra-data links, controller link.
  void ObjectNET(Bytes& out, const std::string& name, const std::vector<std::int32_t>& extra = {},
                 std::int32_t controller = -1);
  // The NiAVObject part after ObjectNET: flags, identity transform (with
  // `translate`), properties, collision object.
  void AVObject(Bytes& out, std::uint16_t flags, const NiPoint3& translate = NiPoint3::ZERO,
                const std::vector<std::int32_t>& properties = {}, std::int32_t collision = -1);
  // The NiNode part after AVObject: children and effects.
  void Node(Bytes& out, const std::vector<std::int32_t>& children,
            const std::vector<std::int32_t>& effects = {});

  std::uint32_t GetVersion() const { return m_uiVersion; }

 private:
  std::uint32_t m_uiVersion;
  std::uint8_t m_ucByteOrder;
  std::uint32_t m_uiStoredVersion = 0;
  bool m_bStoredVersionSet = false;
  std::string m_kHeaderLine;
  std::vector<std::string> m_kClasses;
  std::vector<std::string> m_kStrings;
  std::vector<std::uint32_t> m_kGroups;
  std::vector<std::uint16_t> m_kClassIndexes;
  std::vector<Bytes> m_kRecords;
  std::vector<std::int32_t> m_kTopLevel;
};

}  // namespace scenetools
