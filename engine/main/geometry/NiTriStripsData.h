#pragma once
// Legacy triangle-strip data: after the vertices, the strip lengths and
// the vertex indices of all strips one after another. A strip of length L
// gives L - 2 triangles; every second triangle of a strip has its first two
// indices exchanged so that all keep the same winding. The two arrays come
// from the file's memory group when the data has one.
#include <cstdint>

#include "engine/main/geometry/NiTriBasedGeomData.h"

class NiTriStripsData : public NiTriBasedGeomData {
  NiDeclareType

      public : NiTriStripsData() = default;
  ~NiTriStripsData() override;

  // Replaces the strips with copies (null indices: none) and sets the
  // triangle count from the lengths. False (nothing changed) when a strip
  // is shorter than three, an index is not below the vertex count or the
  // arrays cannot be had.
  bool SetStrips(std::uint16_t stripCount, const std::uint16_t* lengths, const std::uint16_t* indices);
  std::uint16_t GetStripCount() const { return m_usStrips; }
  const std::uint16_t* GetStripLengths() const { return m_pusStripLengths; }
  const std::uint16_t* GetStripLists() const { return m_pusStripLists; }
  // Entries of the index array (the sum of the strip lengths).
  std::uint32_t GetStripListsLength() const { return m_uiIndexCount; }
  // Walks the strips to the triangle; false past the last strip or
  // without indices.
  bool GetTriangleIndices(std::uint16_t triangle, std::uint16_t& i0, std::uint16_t& i1,
                          std::uint16_t& i2) const override;

  // The base's bytes plus the two arrays.
  std::uint32_t GetMemorySize() const override;

  // The base data, the strip count, the lengths, an index-present byte and
  // the indices. The lengths must add up to the triangle count plus two
  // per strip and every index must lie below the vertex count, or the load
  // is refused.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 private:
  void FreeStrips();

  std::uint16_t m_usStrips = 0;
  std::uint16_t* m_pusStripLengths = nullptr;
  std::uint16_t* m_pusStripLists = nullptr;
  std::uint32_t m_uiIndexCount = 0;
};

using NiTriStripsDataPtr = NiPointer<NiTriStripsData>;
