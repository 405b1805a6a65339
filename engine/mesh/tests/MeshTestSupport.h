#pragma once
// Shared pieces of the mesh tests: scene files written and read back in
// memory, stream records composed byte by byte, and a modifier that
// records the calls a mesh makes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/main/object/NiObject.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/mesh/NiDataStream.h"
#include "engine/mesh/NiMeshModifier.h"

namespace meshtest {

using scenetools::Bytes;

// Saves the objects and loads the file again; the loaded top-level
// objects (none when the load failed).
inline std::vector<NiObjectPtr> RoundTrip(const std::vector<NiObject*>& objects) {
  return scenetools::SceneBuilder::Load(scenetools::SceneBuilder::Save(objects));
}

// The fields of a stream record.
struct StreamRecord {
  std::uint32_t m_uiSize = 12;
  std::uint32_t m_uiCloneMode = 0;
  std::vector<std::uint32_t> m_kRegions = {0, 1};  // start, count pairs
  std::uint32_t m_uiRegionCount = 0xFFFFFFFFu;     // the count written (default: the pairs)
  std::vector<std::uint32_t> m_kFormats = {NiDataStream::F_FLOAT32_3};
  std::uint32_t m_uiElementCount = 0xFFFFFFFFu;  // the count written (default: the formats)
  std::uint32_t m_uiDataBytes = 0xFFFFFFFFu;     // bytes of data written (default: the size)
};

// A scene file of one stream record under the stored class name
// "NiDataStream", usage, access.
inline Bytes StreamFile(const StreamRecord& record, std::uint32_t usage = 1, std::uint32_t access = 0x13) {
  scenetools::RawNifWriter writer(0x14060000);
  const std::string name =
      std::string("NiDataStream") + '\x01' + std::to_string(usage) + '\x01' + std::to_string(access);
  const std::uint16_t cls = writer.AddClass(name);
  Bytes bytes;
  writer.U32(bytes, record.m_uiSize);
  writer.U32(bytes, record.m_uiCloneMode);
  writer.U32(bytes, record.m_uiRegionCount != 0xFFFFFFFFu
                        ? record.m_uiRegionCount
                        : static_cast<std::uint32_t>(record.m_kRegions.size() / 2));
  for (std::uint32_t value : record.m_kRegions) writer.U32(bytes, value);
  writer.U32(bytes, record.m_uiElementCount != 0xFFFFFFFFu
                        ? record.m_uiElementCount
                        : static_cast<std::uint32_t>(record.m_kFormats.size()));
  for (std::uint32_t format : record.m_kFormats) writer.U32(bytes, format);
  const std::uint32_t data = record.m_uiDataBytes != 0xFFFFFFFFu ? record.m_uiDataBytes : record.m_uiSize;
  for (std::uint32_t i = 0; i < data; ++i) writer.U8(bytes, static_cast<std::uint8_t>(i));
  writer.U8(bytes, 1);
  writer.AddTopLevel(writer.AddObject(cls, bytes));
  return writer.Build();
}

// A stream that follows the base lock rules, as a renderer's stream does,
// and keeps its locked flag while a lock is open.
class CheckedStream : public NiDataStream {
  NiDeclareType

      public : explicit CheckedStream(std::uint8_t access, std::uint32_t format = F_FLOAT32_3,
                                      std::uint32_t count = 4, std::uint32_t usage = USAGE_VERTEX)
      : NiDataStream(
            [format] {
              ElementSet set;
              set.AddElement(format);
              return set;
            }(),
            count, access, usage) {
    Allocate();
  }
  void Resize(std::uint32_t size) override {
    m_kBytes.resize(size);
    SetSize(size);
  }
  void Allocate() override { m_kBytes.assign(GetSize(), 0); }
  bool AcceptsLoadedData(const std::uint32_t*, std::uint32_t) override { return m_bAccept; }
  void Seal() { SetAccessMask(static_cast<std::uint8_t>(GetAccessMask() | ACCESS_SEALED)); }
  std::vector<std::uint8_t>& Data() { return m_kBytes; }
  bool m_bAccept = true;

 protected:
  void* LockImpl(std::uint8_t) override {
    SetLocked(true);
    return m_kBytes.data();
  }
  void UnlockImpl(std::uint8_t) override { SetLocked(false); }

 private:
  std::vector<std::uint8_t> m_kBytes;
};

// A modifier that records every call as text and answers as told.
class RecordingModifier : public NiMeshModifier {
  NiDeclareType

      public : explicit RecordingModifier(std::vector<std::string>* log = nullptr, const char* tag = "m")
      : m_pkLog(log), m_kTag(tag) {}

  bool Attach(NiMesh*) override {
    Note("Attach");
    return m_bAttachAnswer;
  }
  bool Detach(NiMesh*) override {
    Note("Detach");
    return m_bDetachAnswer;
  }
  bool SubmitWork(NiMesh*, const NiModifierSyncArgs& args, NiFloodgateBatchMap*) override {
    Note(std::string("Submit ") + NiSyncPointName(args.m_uiSubmitPoint) + " " +
         NiSyncPointName(args.m_uiCompletePoint));
    return false;
  }
  void CompleteWork(NiMesh*, const NiModifierSyncArgs& args) override {
    Note(std::string("Complete ") + NiSyncPointName(args.m_uiSubmitPoint) + " " +
         NiSyncPointName(args.m_uiCompletePoint));
  }
  NiObject* CreateCopy(NiCloneContext& context) override {
    auto* copy = new RecordingModifier(m_pkLog, (m_kTag + "'").c_str());
    CopyMembers(copy, context);
    return copy;
  }

  const std::string& GetTag() const { return m_kTag; }
  bool m_bAttachAnswer = true;
  bool m_bDetachAnswer = true;

 private:
  void Note(const std::string& text) {
    if (m_pkLog != nullptr) m_pkLog->push_back(m_kTag + ": " + text);
  }
  std::vector<std::string>* m_pkLog;
  std::string m_kTag;
};

}  // namespace meshtest
