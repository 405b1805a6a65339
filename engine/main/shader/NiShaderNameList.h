#pragma once
// A list of names with a flag, stored by the compiled-shader libraries:
// a 32-bit count, each name as a 32-bit length (at most 1023) and its
// bytes, then the flag as one byte.
#include <cstdint>

#include "engine/main/shader/NiTValueArray.h"
#include "engine/system/NiByteStream.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiShaderNameList : public NiRefObject {
 public:
  static constexpr std::uint32_t kMaxNameLength = 1023;

  NiShaderNameList() = default;
  ~NiShaderNameList() override = default;
  NiShaderNameList(const NiShaderNameList&) = delete;
  NiShaderNameList& operator=(const NiShaderNameList&) = delete;

  std::uint32_t GetSize() const { return m_kNames.GetSize(); }
  const NiFixedString& GetAt(std::uint32_t index) const { return m_kNames.GetAt(index); }
  bool Add(const NiFixedString& name) { return m_kNames.Add(name) >= 0; }
  bool GetFlag() const { return m_bFlag; }
  void SetFlag(bool flag) { m_bFlag = flag; }

  // Replaces the names and the flag with another list's.
  bool CopyFrom(const NiShaderNameList& other);
  // Every slot to the null name, the sizes to 0.
  void RemoveAll() { m_kNames.RemoveAll(); }

  // False on damaged or short data (the list then holds what was read).
  bool Load(NiByteStream& stream);
  bool Save(NiByteStream& stream) const;
  // Same names (by handle) in the same order and the same flag.
  bool IsEqual(const NiShaderNameList& other) const;

 private:
  NiTValueArray<NiFixedString> m_kNames{1};
  bool m_bFlag = false;
};

using NiShaderNameListPtr = NiPointer<NiShaderNameList>;
