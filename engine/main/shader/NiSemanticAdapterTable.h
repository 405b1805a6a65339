#pragma once
// Maps the data streams of a drawn object to a shader's inputs: each entry
// names the generic semantic and index of the stream to read, the renderer
// semantic and index it feeds, its component count, its position among the
// entries that share one renderer semantic, and a value the renderer's
// shader code interprets. Every shader has one, built from its vertex
// inputs; a material instance keeps its own copy, resolved against the
// object it is about to draw; binary shader files store tables in a binary
// form (a 32-bit count, then per entry two length-prefixed strings and four
// bytes; little-endian).
#include <cstdint>

#include "engine/main/shader/NiTValueArray.h"
#include "engine/system/NiByteStream.h"
#include "engine/system/NiFixedString.h"

class NiShader;

// What an object about to be drawn offers for the resolution: whether it
// has a stream of a (semantic, index) pair and how many indices of a
// semantic it has. The render objects answer it.
class NiSemanticStreamQuery {
 public:
  virtual ~NiSemanticStreamQuery() = default;
  virtual bool HasSemanticStream(const NiFixedString& semantic, std::uint32_t index) const = 0;
  virtual std::uint32_t GetSemanticIndexCount(const NiFixedString& semantic) const = 0;
};

class NiSemanticAdapterTable {
 public:
  // The generic semantic (name and index) is what the resolution reads.
  struct Entry {
    NiFixedString m_kSemanticName;
    std::uint32_t m_uiValue = 0;
    std::uint8_t m_ucSemanticIndex = 0;
    NiFixedString m_kRendererName;
    std::uint8_t m_ucRendererIndex = 0;
    std::uint8_t m_ucComponentCount = 0;
    std::uint8_t m_ucSharedPosition = 0;

    bool operator==(const Entry& other) const {
      return m_kSemanticName == other.m_kSemanticName && m_uiValue == other.m_uiValue &&
             m_ucSemanticIndex == other.m_ucSemanticIndex && m_kRendererName == other.m_kRendererName &&
             m_ucRendererIndex == other.m_ucRendererIndex && m_ucComponentCount == other.m_ucComponentCount &&
             m_ucSharedPosition == other.m_ucSharedPosition;
    }
  };

  // One vertex input of a shader declaration: the stream (group) index,
  // the input parameter, the data type, the usage name and index (-1 marks
  // the end of a list) and an extra value.
  struct RegisterEntry {
    std::uint32_t m_uiGroup = 0;
    std::uint32_t m_uiValue1 = 0;
    std::uint32_t m_uiValue2 = 0;
    NiFixedString m_kSemanticName;
    std::int32_t m_iSemanticIndex = 0;
    std::uint32_t m_uiValue3 = 0;
  };

  static constexpr std::uint32_t kInitialCapacity = 4;
  static constexpr std::uint32_t kMaxEntries = 0xFFFF;

  NiSemanticAdapterTable();
  NiSemanticAdapterTable(const NiSemanticAdapterTable&) = delete;
  NiSemanticAdapterTable& operator=(const NiSemanticAdapterTable&) = delete;

  // --- Building, copying and the binary form ------------------------------------------------
  // Empties every slot and leaves `capacity` empty slots; filled count 0.
  bool ResetEntries(std::uint32_t capacity);
  std::uint32_t GetCapacity() const { return m_kEntries.GetCapacity(); }
  // Slots that have been given a generic semantic name (never lowered by
  // clearing one).
  std::uint32_t GetFilledCount() const { return m_uiFilledCount; }
  // False when the slot is not below the capacity.
  bool SetGenericSemantic(std::uint32_t slot, const NiFixedString& name, std::uint8_t index);
  bool SetRendererSemantic(std::uint32_t slot, const NiFixedString& name, std::uint8_t index);
  bool SetComponentCount(std::uint32_t slot, std::uint8_t count);
  bool SetSharedPosition(std::uint32_t slot, std::uint8_t position);
  // The slot after the last named one, slot 0 of an unnamed table, or a
  // new slot appended.
  std::uint32_t FindFreeEntry();
  // One slot per input (up to `count` or an usage index of -1): the
  // generic semantic from the input parameter ("_BP" names when any input
  // is the blend weight), the renderer semantic from the usage, the
  // component count from the data type.
  bool BuildFromRegisterEntries(const RegisterEntry* entries, std::uint32_t count);
  // Every slot, empty ones included; false when the stream fails.
  bool SaveBinary(NiByteStream& stream) const;
  // Reads at most `bytesLeft` bytes: a count or a string length that
  // cannot fit in the bytes left refuses the table (false, table empty).
  bool LoadBinary(NiByteStream& stream, std::uint32_t bytesLeft);

  // Components of a vertex data type (Direct3D 9 numbering; 0 from 17).
  static std::uint8_t GetComponentCountOfType(std::uint32_t dataType);

  std::uint16_t GetEntryCount() const { return static_cast<std::uint16_t>(m_kEntries.GetSize()); }
  const Entry& GetEntry(std::uint32_t index) const { return m_kEntries.GetAt(index); }
  // False beyond 65535 entries or when no memory could be had.
  bool SetEntry(std::uint32_t index, const Entry& entry);
  bool AddEntry(const Entry& entry) { return SetEntry(m_kEntries.GetSize(), entry); }
  bool CopyFrom(const NiSemanticAdapterTable& other);
  // Empties the table (when a material instance drops its cached shader).
  void RemoveAll() {
    m_kEntries.RemoveAll();
    m_uiFilledCount = 0;
  }

  // The material instance's resolution: takes a copy of the shader's table
  // (nothing happens without a shader) and, when the object lacks a
  // requested (semantic, index) pair but has enough indices of every
  // semantic, moves each entry to the lowest index the object has, the
  // entries of one semantic in table order on rising indices. True when
  // the indices were reassigned.
  bool Resolve(const NiShader* shader, const NiSemanticStreamQuery& object);

 private:
  NiTValueArray<Entry> m_kEntries{1};
  std::uint32_t m_uiFilledCount = 0;
};
