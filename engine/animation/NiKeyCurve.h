#pragma once
// One key curve of a key data container: the count, the array, the type
// and the key size (always KeySize of content and type). The container
// owns the array; count 0 means no array, type 0 and size 0.
//
// Reading checks every stored kind against the registered kinds and every
// count against the bytes the file still holds before allocating, so a
// damaged file fails its load instead of being trusted.
#include <cstdint>

#include "engine/animation/NiKeyOps.h"

class NiDebugStringList;
class NiObjectStream;

class NiKeyCurve {
 public:
  explicit NiKeyCurve(NiKeyContent content) : m_eContent(content) {}
  ~NiKeyCurve() { Free(); }
  NiKeyCurve(const NiKeyCurve&) = delete;
  NiKeyCurve& operator=(const NiKeyCurve&) = delete;

  NiKeyContent GetContent() const { return m_eContent; }
  std::uint32_t GetNumKeys() const { return m_uiNumKeys; }
  NiKey* GetKeys() const { return m_pkKeys; }
  NiKeyType GetType() const { return m_eType; }
  std::uint8_t GetKeySize() const { return m_ucKeySize; }

  // Frees the current array, then adopts the new one (none for a null
  // array, a count of 0 or a type without a kind).
  void Replace(NiKey* keys, std::uint32_t count, NiKeyType type);
  // Adopts the new array without freeing the current one.
  void Set(NiKey* keys, std::uint32_t count, NiKeyType type);
  void Free();

  // The stored curve: count, then (when not 0) the type (unless
  // `typeStored` is false, when `assumedType` is used) and the keys.
  // False, with the stream marked invalid, for a damaged curve.
  bool Load(NiObjectStream& stream, bool typeStored = true, NiKeyType assumedType = INTERP_STEP);
  void Save(NiObjectStream& stream) const;
  bool IsEqual(const NiKeyCurve& other) const;
  // Replaces this curve's keys by the keys of `source` in [start, end].
  void CopyRangeFrom(const NiKeyCurve& source, float start, float end);
  // Keys at start and end (the array may be replaced).
  void EnsureKeysAtRange(float start, float end);

 private:
  NiKeyContent m_eContent;
  std::uint32_t m_uiNumKeys = 0;
  NiKey* m_pkKeys = nullptr;
  NiKeyType m_eType = INTERP_NONE;
  std::uint8_t m_ucKeySize = 0;
};
