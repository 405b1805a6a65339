#pragma once
// Maps the data streams of a drawn object to a shader's inputs: each entry
// names a semantic, the index of that semantic to feed the input, and a
// value the renderer's shader code interprets. Every shader has one, built
// from its input description; a material instance keeps its own copy,
// resolved against the object it is about to draw.
#include <cstdint>

#include "engine/main/shader/NiTValueArray.h"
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
  struct Entry {
    NiFixedString m_kSemanticName;
    std::uint32_t m_uiValue = 0;
    std::uint8_t m_ucSemanticIndex = 0;

    bool operator==(const Entry& other) const {
      return m_kSemanticName == other.m_kSemanticName && m_uiValue == other.m_uiValue &&
             m_ucSemanticIndex == other.m_ucSemanticIndex;
    }
  };

  static constexpr std::uint32_t kInitialCapacity = 4;
  static constexpr std::uint32_t kMaxEntries = 0xFFFF;

  NiSemanticAdapterTable();
  NiSemanticAdapterTable(const NiSemanticAdapterTable&) = delete;
  NiSemanticAdapterTable& operator=(const NiSemanticAdapterTable&) = delete;

  std::uint16_t GetEntryCount() const { return static_cast<std::uint16_t>(m_kEntries.GetSize()); }
  const Entry& GetEntry(std::uint32_t index) const { return m_kEntries.GetAt(index); }
  // False beyond 65535 entries or when no memory could be had.
  bool SetEntry(std::uint32_t index, const Entry& entry);
  bool AddEntry(const Entry& entry) { return SetEntry(m_kEntries.GetSize(), entry); }
  bool CopyFrom(const NiSemanticAdapterTable& other);
  // Empties the table (when a material instance drops its cached shader).
  void RemoveAll() { m_kEntries.RemoveAll(); }

  // The material instance's resolution: takes a copy of the shader's table
  // (nothing happens without a shader) and, when the object lacks a
  // requested (semantic, index) pair but has enough indices of every
  // semantic, moves each entry to the lowest index the object has, the
  // entries of one semantic in table order on rising indices. True when
  // the indices were reassigned.
  bool Resolve(const NiShader* shader, const NiSemanticStreamQuery& object);

 private:
  NiTValueArray<Entry> m_kEntries{1};
};
