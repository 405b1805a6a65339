#include "engine/main/tools/SceneBuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/main/object/NiBinaryExtraData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/object/NiStringExtraData.h"
#include "engine/main/object/NiStringsExtraData.h"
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
