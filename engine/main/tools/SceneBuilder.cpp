#include "engine/main/tools/SceneBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/main/geometry/NiLinesData.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/object/NiBinaryExtraData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/object/NiStringExtraData.h"
#include "engine/main/object/NiStringsExtraData.h"
#include "engine/main/property/NiTexturingProperty.h"
#include "engine/main/scene/NiSkinData.h"
#include "engine/main/scene/NiSkinInstance.h"
#include "engine/main/scene/NiSkinPartition.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/system/NiMemObject.h"

namespace scenetools {

// --- SceneBuilder --------------------------------------------------------------------

NiNodePtr SceneBuilder::MakeNode(const char* name, const NiPoint3& translate, float scale) {
  NiNodePtr node = new NiNode;
  if (node == nullptr) return nullptr;
  if (name != nullptr) node->SetName(name);
  node->SetTranslate(translate);
  node->SetScale(scale);
  return node;
}

namespace {
template <typename T>
bool AddEntry(NiObjectNET* object, const char* name, T* entry) {
  if (object == nullptr || entry == nullptr) return false;
  NiPointer<T> hold(entry);
  if (name == nullptr) return object->AddExtraData(entry);
  return object->AddNamedExtraData(NiFixedString(name), entry);
}
}  // namespace

bool SceneBuilder::AddStringExtraData(NiObjectNET* object, const char* name, const char* value) {
  auto* entry = new NiStringExtraData(NiFixedString(value));
  return AddEntry(object, name, entry);
}

bool SceneBuilder::AddBinaryExtraData(NiObjectNET* object, const char* name, const void* data,
                                      std::uint32_t size) {
  auto* entry = new NiBinaryExtraData;
  if (entry != nullptr) entry->SetData(data, size);
  return AddEntry(object, name, entry);
}

bool SceneBuilder::AddStringsExtraData(NiObjectNET* object, const char* name,
                                       const std::vector<const char*>& values) {
  auto* entry = new NiStringsExtraData;
  if (entry != nullptr) entry->SetData(static_cast<std::uint32_t>(values.size()), values.data());
  return AddEntry(object, name, entry);
}

NiNodePtr SceneBuilder::MakeGeneratedTree(std::uint32_t nodeCount, std::uint32_t fanOut) {
  if (nodeCount == 0) return nullptr;
  if (fanOut == 0) fanOut = 1;
  std::vector<NiNode*> nodes;
  nodes.reserve(nodeCount);
  char name[64];
  char value[64];
  NiNodePtr root;
  for (std::uint32_t i = 0; i < nodeCount; ++i) {
    std::snprintf(name, sizeof(name), "Node_%05u", i);
    const float offset = static_cast<float>(i % 97);
    NiNodePtr node = MakeNode(name, NiPoint3(offset, 2.0f * offset, -offset), 1.0f);
    if (node == nullptr) return nullptr;
    std::snprintf(value, sizeof(value), "user data of node %u", i);
    AddStringExtraData(node, "UserProp", value);
    if (i == 0) {
      root = node;
    } else {
      nodes[(i - 1) / fanOut]->AttachChild(node);
    }
    nodes.push_back(node);
  }
  return root;
}

// --- Geometry ------------------------------------------------------------------------

NiTriShapePtr SceneBuilder::MakeTexturedCube(const char* name, float size, const char* textureFile) {
  // Per face: its normal and the two axes across it.
  struct Face {
    NiPoint3 normal, u, v;
  };
  const Face faces[6] = {
      {NiPoint3(1, 0, 0), NiPoint3(0, 1, 0), NiPoint3(0, 0, 1)},
      {NiPoint3(-1, 0, 0), NiPoint3(0, 0, 1), NiPoint3(0, 1, 0)},
      {NiPoint3(0, 1, 0), NiPoint3(0, 0, 1), NiPoint3(1, 0, 0)},
      {NiPoint3(0, -1, 0), NiPoint3(1, 0, 0), NiPoint3(0, 0, 1)},
      {NiPoint3(0, 0, 1), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)},
      {NiPoint3(0, 0, -1), NiPoint3(0, 1, 0), NiPoint3(1, 0, 0)},
  };
  const float h = size / 2.0f;
  NiPoint3 vertices[24];
  NiPoint3 normals[24];
  NiPoint2 uvs[24];
  std::uint16_t triangles[36];
  const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (std::uint16_t f = 0; f < 6; ++f) {
    for (std::uint16_t c = 0; c < 4; ++c) {
      const std::uint16_t i = static_cast<std::uint16_t>(4 * f + c);
      vertices[i] = (faces[f].normal + faces[f].u * corners[c][0] + faces[f].v * corners[c][1]) * h;
      normals[i] = faces[f].normal;
      uvs[i] = NiPoint2((corners[c][0] + 1.0f) / 2.0f, (1.0f - corners[c][1]) / 2.0f);
    }
    const std::uint16_t base = static_cast<std::uint16_t>(4 * f);
    const std::uint16_t face[6] = {
        base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
        base, static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)};
    std::memcpy(&triangles[6 * f], face, sizeof(face));
  }
  NiTriShapeDataPtr data = new NiTriShapeData;
  data->SetData(24, vertices, normals, nullptr, uvs, 1, 0);
  if (!data->SetTriangles(12, triangles)) return nullptr;
  NiTriShapePtr shape = new NiTriShape;
  if (name != nullptr) shape->SetName(name);
  shape->SetModelData(data);
  if (textureFile != nullptr) {
    NiSourceTexturePtr texture = NiSourceTexture::Create(textureFile);
    if (texture == nullptr) return nullptr;
    NiPointer<NiTexturingProperty> texturing = new NiTexturingProperty;
    texturing->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
    texturing->SetMap(NiTexturingProperty::BASE_INDEX, new NiTexturingProperty::Map(texture, 0));
    shape->AttachProperty(texturing);
  }
  return shape;
}

NiTriShapePtr SceneBuilder::MakeGridShape(const char* name, std::uint16_t columns, std::uint16_t rows,
                                          const NiPoint3& origin) {
  const std::uint32_t vertexCount = (columns + 1u) * (rows + 1u);
  const std::uint32_t triangleCount = 2u * columns * rows;
  if (columns == 0 || rows == 0 || vertexCount > 0xFFFF || triangleCount > 0xFFFF) return nullptr;
  std::vector<NiPoint3> vertices(vertexCount);
  std::vector<NiPoint3> normals(vertexCount, NiPoint3(0, 0, 1));
  std::vector<NiPoint2> uvs(vertexCount);
  for (std::uint32_t y = 0; y <= rows; ++y) {
    for (std::uint32_t x = 0; x <= columns; ++x) {
      const std::uint32_t i = y * (columns + 1u) + x;
      vertices[i] = origin + NiPoint3(static_cast<float>(x), static_cast<float>(y), 0.0f);
      uvs[i] = NiPoint2(static_cast<float>(x) / columns, static_cast<float>(y) / rows);
    }
  }
  std::vector<std::uint16_t> triangles;
  triangles.reserve(3u * triangleCount);
  for (std::uint32_t y = 0; y < rows; ++y) {
    for (std::uint32_t x = 0; x < columns; ++x) {
      const auto a = static_cast<std::uint16_t>(y * (columns + 1u) + x);
      const auto b = static_cast<std::uint16_t>(a + 1);
      const auto c = static_cast<std::uint16_t>(a + columns + 1);
      const auto d = static_cast<std::uint16_t>(c + 1);
      triangles.insert(triangles.end(), {a, b, d, a, d, c});
    }
  }
  NiTriShapeDataPtr data = new NiTriShapeData;
  data->SetData(static_cast<std::uint16_t>(vertexCount), vertices.data(), normals.data(), nullptr, uvs.data(),
                1, 0);
  if (!data->SetTriangles(static_cast<std::uint16_t>(triangleCount), triangles.data())) return nullptr;
  NiTriShapePtr shape = new NiTriShape;
  if (name != nullptr) shape->SetName(name);
  shape->SetModelData(data);
  return shape;
}

NiTriStripsPtr SceneBuilder::MakeStripBand(const char* name, std::uint16_t columns) {
  const std::uint32_t vertexCount = 2u * (columns + 1u);
  if (columns == 0 || vertexCount > 0xFFFF) return nullptr;
  std::vector<NiPoint3> vertices(vertexCount);
  std::vector<NiPoint3> normals(vertexCount, NiPoint3(0, 0, 1));
  std::vector<std::uint16_t> strip(vertexCount);
  for (std::uint32_t x = 0; x <= columns; ++x) {
    vertices[2 * x] = NiPoint3(static_cast<float>(x), 0.0f, 0.0f);
    vertices[2 * x + 1] = NiPoint3(static_cast<float>(x), 1.0f, 0.0f);
    strip[2 * x] = static_cast<std::uint16_t>(2 * x);
    strip[2 * x + 1] = static_cast<std::uint16_t>(2 * x + 1);
  }
  NiTriStripsDataPtr data = new NiTriStripsData;
  data->SetData(static_cast<std::uint16_t>(vertexCount), vertices.data(), normals.data(), nullptr, nullptr, 0,
                0);
  const auto length = static_cast<std::uint16_t>(vertexCount);
  if (!data->SetStrips(1, &length, strip.data())) return nullptr;
  NiTriStripsPtr strips = new NiTriStrips;
  if (name != nullptr) strips->SetName(name);
  strips->SetModelData(data);
  return strips;
}

NiLinesPtr SceneBuilder::MakeLineLoop(const char* name, std::uint16_t count) {
  if (count < 2) return nullptr;
  std::vector<NiPoint3> vertices(count);
  std::vector<std::uint8_t> joined(count, 1);
  for (std::uint16_t i = 0; i < count; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    vertices[i] = NiPoint3(std::cos(angle), std::sin(angle), 0.0f);
  }
  joined[count - 1] = 0;
  NiLinesDataPtr data = new NiLinesData;
  data->SetData(count, vertices.data(), nullptr, nullptr, nullptr, 0, 0);
  if (!data->SetFlags(joined.data())) return nullptr;
  NiLinesPtr lines = new NiLines;
  if (name != nullptr) lines->SetName(name);
  lines->SetModelData(data);
  return lines;
}

bool SceneBuilder::SkinShape(NiTriShape* shape, NiNode* skeleton, std::uint16_t boneCount) {
  if (shape == nullptr || skeleton == nullptr || boneCount == 0 || boneCount > 255) return false;
  auto* data = NiDynamicCast<NiTriShapeData>(shape->GetModelData());
  if (data == nullptr || data->GetTriList() == nullptr) return false;
  const std::uint16_t vertexCount = data->GetVertexCount();
  const NiPoint3* vertices = data->GetVertices();
  float low = vertices[0].y;
  float high = vertices[0].y;
  for (std::uint16_t i = 1; i < vertexCount; ++i) {
    low = std::min(low, vertices[i].y);
    high = std::max(high, vertices[i].y);
  }
  // The bone of each vertex by its height.
  std::vector<std::uint8_t> boneOf(vertexCount);
  for (std::uint16_t i = 0; i < vertexCount; ++i) {
    const float t = high > low ? (vertices[i].y - low) / (high - low) : 0.0f;
    boneOf[i] = static_cast<std::uint8_t>(
        std::min<std::uint32_t>(static_cast<std::uint32_t>(t * boneCount), boneCount - 1u));
  }

  // A chain of bones up the mesh, each one step of the height above the last.
  const float step = (high - low) / static_cast<float>(boneCount);
  std::vector<NiAVObject*> bones(boneCount);
  NiNode* parent = skeleton;
  char boneName[96];
  for (std::uint16_t b = 0; b < boneCount; ++b) {
    std::snprintf(boneName, sizeof(boneName), "%s Bone%u",
                  shape->GetName().Exists() ? shape->GetName().GetText() : "Skin", static_cast<unsigned>(b));
    NiNodePtr bone = MakeNode(boneName, NiPoint3(0.0f, b == 0 ? low : step, 0.0f));
    parent->AttachChild(bone);
    bones[b] = bone;
    parent = bone;
  }

  NiSkinDataPtr skin = new NiSkinData;
  if (!skin->SetBoneCount(boneCount)) return false;
  for (std::uint16_t b = 0; b < boneCount; ++b) {
    NiSkinData::BoneData& bone = skin->GetBoneData()[b];
    const float base = low + step * static_cast<float>(b);
    bone.m_kSkinToBone.m_Translate = NiPoint3(0.0f, -base, 0.0f);
    bone.m_kBound = NiSphereBound(NiPoint3(0.0f, step / 2.0f, 0.0f), std::max(step, 1.0f) + (high - low));
    std::vector<NiSkinData::BoneVertData> weights;
    for (std::uint16_t i = 0; i < vertexCount; ++i) {
      if (boneOf[i] == b) weights.push_back({i, 1.0f});
    }
    if (!skin->SetBoneVertData(b, static_cast<std::uint16_t>(weights.size()), weights.data())) return false;
  }

  // One partition holding the whole mesh, one bone per vertex.
  NiSkinPartitionPtr partition = new NiSkinPartition;
  if (!partition->SetPartitionCount(1)) return false;
  NiSkinPartition::Partition& part = partition->GetPartitions()[0];
  const std::uint16_t triangleCount = data->GetTriangleCount();
  if (!part.Create(vertexCount, triangleCount, boneCount, 1)) return false;
  for (std::uint16_t b = 0; b < boneCount; ++b) part.m_pusBones[b] = b;
  for (std::uint16_t i = 0; i < vertexCount; ++i) {
    part.m_pusVertexMap[i] = i;
    part.m_pfWeights[i] = 1.0f;
    part.m_pucBonePalette[i] = boneOf[i];
  }
  std::memcpy(part.m_pusTriList, data->GetTriList(), sizeof(std::uint16_t) * 3u * triangleCount);

  NiSkinInstancePtr instance = new NiSkinInstance(skin, skeleton, bones.data());
  instance->SetSkinPartition(partition);
  shape->SetSkinInstance(instance);
  return true;
}

NiNodePtr SceneBuilder::MakeSampleGeometry(const char* textureFile) {
  NiNodePtr root = MakeNode("FirstGeometry");
  NiTriShapePtr cube = MakeTexturedCube("Cube", 2.0f, textureFile);
  NiTriStripsPtr strip = MakeStripBand("Strip", 6);
  NiLinesPtr lines = MakeLineLoop("Lines", 16);
  NiNodePtr skeleton = MakeNode("Skeleton", NiPoint3(6.0f, 0.0f, 0.0f));
  NiTriShapePtr skinned = MakeGridShape("SkinnedMesh", 2, 4);
  if (root == nullptr || cube == nullptr || strip == nullptr || lines == nullptr || skeleton == nullptr ||
      skinned == nullptr || !SkinShape(skinned, skeleton, 3)) {
    return nullptr;
  }
  strip->SetTranslate(NiPoint3(-8.0f, 0.0f, 0.0f));
  lines->SetTranslate(NiPoint3(0.0f, 4.0f, 0.0f));
  root->AttachChild(cube);
  root->AttachChild(strip);
  root->AttachChild(lines);
  skeleton->AttachChild(skinned);
  root->AttachChild(skeleton);
  return root;
}

NiNodePtr SceneBuilder::MakeGeneratedGeometry(std::uint32_t shapes, std::uint32_t trianglesPerShape,
                                              std::uint32_t skinned) {
  constexpr std::uint16_t kColumns = 8;
  const auto rows =
      static_cast<std::uint16_t>(std::max<std::uint32_t>(1, trianglesPerShape / (2 * kColumns)));
  NiNodePtr root = MakeNode("GeneratedGeometry");
  char name[64];
  for (std::uint32_t i = 0; i < shapes; ++i) {
    std::snprintf(name, sizeof(name), "Shape_%05u", i);
    const NiPoint3 origin(static_cast<float>(i % 32) * 10.0f, static_cast<float>(i / 32) * 10.0f, 0.0f);
    NiTriShapePtr shape = MakeGridShape(name, kColumns, rows, origin);
    if (shape == nullptr) return nullptr;
    if (i < skinned) {
      std::snprintf(name, sizeof(name), "Skeleton_%05u", i);
      NiNodePtr skeleton = MakeNode(name);
      if (!SkinShape(shape, skeleton, 2)) return nullptr;
      skeleton->AttachChild(shape);
      root->AttachChild(skeleton);
    } else {
      root->AttachChild(shape);
    }
  }
  return root;
}

Bytes SceneBuilder::Save(const std::vector<NiObject*>& topObjects) {
  NiObjectStream stream;
  for (NiObject* object : topObjects) stream.AddTopLevelObject(object);
  void* buffer = nullptr;
  std::uint32_t size = 0;
  if (!stream.SaveToMemory(buffer, size)) return {};
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  Bytes file(bytes, bytes + size);
  NiRawFree(buffer);
  return file;
}

bool SceneBuilder::SaveFile(const std::vector<NiObject*>& topObjects, const char* path) {
  NiObjectStream stream;
  for (NiObject* object : topObjects) stream.AddTopLevelObject(object);
  return stream.Save(path);
}

std::vector<NiObjectPtr> SceneBuilder::Load(const Bytes& file, std::uint32_t* error) {
  NiObjectStream stream;
  std::vector<NiObjectPtr> objects;
  const bool loaded = stream.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size()));
  if (error != nullptr) *error = stream.GetLastError();
  if (!loaded) return objects;
  for (std::uint32_t i = 0; i < stream.GetTopLevelObjectCount(); ++i) {
    objects.emplace_back(stream.GetTopLevelObjectAt(i));
  }
  return objects;
}

Bytes SceneBuilder::ToMakerVariant(const Bytes& file) {
  const auto lineEnd = std::find(file.begin(), file.end(), static_cast<std::uint8_t>('\n'));
  if (lineEnd == file.end() || file.end() - lineEnd < 5) return {};
  const std::string header = std::string(NiObjectStream::kMakerTag) + " Keldmoor Scene, Version 20.6.0.0\n";
  Bytes out(header.begin(), header.end());
  std::uint32_t version = 0;
  std::memcpy(&version, &*(lineEnd + 1), 4);
  const std::uint32_t stored = version + NiObjectStream::kMakerVersionOffset;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(stored >> (8 * i)));
  out.insert(out.end(), lineEnd + 5, file.end());
  return out;
}

// --- RawNifWriter ------------------------------------------------------------------

std::uint16_t RawNifWriter::AddClass(const std::string& name) {
  for (std::size_t i = 0; i < m_kClasses.size(); ++i) {
    if (m_kClasses[i] == name) return static_cast<std::uint16_t>(i);
  }
  m_kClasses.push_back(name);
  return static_cast<std::uint16_t>(m_kClasses.size() - 1);
}

std::int32_t RawNifWriter::AddString(const std::string& text) {
  for (std::size_t i = 0; i < m_kStrings.size(); ++i) {
    if (m_kStrings[i] == text) return static_cast<std::int32_t>(i);
  }
  m_kStrings.push_back(text);
  return static_cast<std::int32_t>(m_kStrings.size() - 1);
}

std::int32_t RawNifWriter::AddObject(std::uint16_t classIndex, const Bytes& record, bool skippable) {
  m_kClassIndexes.push_back(static_cast<std::uint16_t>(classIndex | (skippable ? 0x8000 : 0)));
  m_kRecords.push_back(record);
  return static_cast<std::int32_t>(m_kRecords.size() - 1);
}

void RawNifWriter::U16(Bytes& out, std::uint16_t value) const {
  if (m_ucByteOrder == 1) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
  } else {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
  }
}

void RawNifWriter::U32(Bytes& out, std::uint32_t value) const {
  for (int i = 0; i < 4; ++i) {
    const int shift = m_ucByteOrder == 1 ? 8 * i : 8 * (3 - i);
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

void RawNifWriter::F32(Bytes& out, float value) const {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  U32(out, bits);
}

void RawNifWriter::Text(Bytes& out, const std::string& text) const {
  U32(out, static_cast<std::uint32_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

void RawNifWriter::Name(Bytes& out, const std::string& name) {
  if (m_uiVersion >= NiObjectStream::MakeVersion(20, 1, 0, 1)) {
    I32(out, name.empty() ? -1 : AddString(name));
  } else {
    Text(out, name);
  }
}

void RawNifWriter::ObjectNET(Bytes& out, const std::string& name, const std::vector<std::int32_t>& extra,
                             std::int32_t controller) {
  Name(out, name);
  U32(out, static_cast<std::uint32_t>(extra.size()));
  for (std::int32_t link : extra) I32(out, link);
  I32(out, controller);
}

void RawNifWriter::AVObject(Bytes& out, std::uint16_t flags, const NiPoint3& translate,
                            const std::vector<std::int32_t>& properties, std::int32_t collision) {
  U16(out, flags);
  F32(out, translate.x);
  F32(out, translate.y);
  F32(out, translate.z);
  const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (float value : identity) F32(out, value);
  F32(out, 1.0f);
  U32(out, static_cast<std::uint32_t>(properties.size()));
  for (std::int32_t link : properties) I32(out, link);
  I32(out, collision);
}

void RawNifWriter::Node(Bytes& out, const std::vector<std::int32_t>& children,
                        const std::vector<std::int32_t>& effects) {
  U32(out, static_cast<std::uint32_t>(children.size()));
  for (std::int32_t link : children) I32(out, link);
  U32(out, static_cast<std::uint32_t>(effects.size()));
  for (std::int32_t link : effects) I32(out, link);
}

Bytes RawNifWriter::Build() const {
  Bytes out;
  std::string line = m_kHeaderLine;
  if (line.empty()) {
    char text[64];
    std::snprintf(text, sizeof(text), "Keldmoor File Format, Version %u.%u.%u.%u", m_uiVersion >> 24,
                  (m_uiVersion >> 16) & 0xFF, (m_uiVersion >> 8) & 0xFF, m_uiVersion & 0xFF);
    line = text;
  }
  out.insert(out.end(), line.begin(), line.end());
  out.push_back('\n');
  // The version word is always little endian; the byte order follows it.
  const std::uint32_t stored = m_bStoredVersionSet ? m_uiStoredVersion : m_uiVersion;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(stored >> (8 * i)));
  if (m_uiVersion >= NiObjectStream::MakeVersion(20, 0, 0, 3)) out.push_back(m_ucByteOrder);
  // The user version and the object count are little endian in every file;
  // the file's byte order applies from the class table on.
  auto littleEndian = [&out](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  if (m_uiVersion >= NiObjectStream::MakeVersion(10, 0, 1, 8)) littleEndian(0);
  littleEndian(static_cast<std::uint32_t>(m_kRecords.size()));
  U16(out, static_cast<std::uint16_t>(m_kClasses.size()));
  for (const std::string& name : m_kClasses) Text(out, name);
  for (std::uint16_t index : m_kClassIndexes) {
    const bool withSkipBit = m_uiVersion >= NiObjectStream::MakeVersion(20, 2, 0, 5);
    U16(out, withSkipBit ? index : static_cast<std::uint16_t>(index & 0x7FFF));
  }
  if (m_uiVersion >= NiObjectStream::MakeVersion(20, 2, 0, 5)) {
    for (const Bytes& record : m_kRecords) U32(out, static_cast<std::uint32_t>(record.size()));
  }
  if (m_uiVersion >= NiObjectStream::MakeVersion(20, 1, 0, 1)) {
    std::uint32_t longest = 0;
    for (const std::string& text : m_kStrings) {
      if (text.size() > longest) longest = static_cast<std::uint32_t>(text.size());
    }
    U32(out, static_cast<std::uint32_t>(m_kStrings.size()));
    U32(out, longest);
    for (const std::string& text : m_kStrings) Text(out, text);
  }
  U32(out, static_cast<std::uint32_t>(m_kGroups.size()));
  for (std::uint32_t size : m_kGroups) U32(out, size);
  for (const Bytes& record : m_kRecords) out.insert(out.end(), record.begin(), record.end());
  U32(out, static_cast<std::uint32_t>(m_kTopLevel.size()));
  for (std::int32_t link : m_kTopLevel) I32(out, link);
  return out;
}

}  // namespace scenetools
