#pragma once
// Reading and writing single object records at any stream version, for
// records of layouts the scene-file stream no longer reads as whole files.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/animation/NiTextKeyExtraData.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiMemObject.h"

namespace animtest {

using Bytes = std::vector<std::uint8_t>;

class RecordStream : public NiObjectStream {
 public:
  RecordStream(NiObject* object, std::uint32_t version) : m_pkObject(object) { SetFileVersion(version); }
  bool LoadObjects() override {
    m_pkObject->LoadBinary(*this);
    return !IsInvalid();
  }
  bool SaveObjects() override {
    m_pkObject->SaveBinary(*this);
    return true;
  }

 private:
  NiObject* m_pkObject;
};

// Reads `record` into `object` at `version`; false when the load failed.
inline bool LoadRecord(NiObject* object, const Bytes& record, std::uint32_t version) {
  RecordStream stream(object, version);
  return stream.LoadFromMemory(record.data(), static_cast<std::uint32_t>(record.size()));
}

// Little-endian field writers.
inline void U32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void F32(Bytes& out, float f) {
  std::uint32_t v;
  static_assert(sizeof(v) == sizeof(f));
  __builtin_memcpy(&v, &f, 4);
  U32(out, v);
}
inline void Text(Bytes& out, const char* text) {
  std::uint32_t n = 0;
  while (text[n] != '\0') ++n;
  U32(out, n);
  out.insert(out.end(), text, text + n);
}

// Text keys of (time, text) pairs, in order.
inline NiTextKeyExtraData* TextKeys(std::initializer_list<std::pair<float, const char*>> keys) {
  auto* data = new NiTextKeyExtraData;
  NiTextKey* k = data->SetNumKeys(static_cast<std::uint32_t>(keys.size()));
  for (const auto& [time, text] : keys) {
    k->m_fTime = time;
    k->m_kText = text;
    ++k;
  }
  return data;
}

}  // namespace animtest
