#pragma once
// The data of screen elements: after the triangle-list data, a polygon
// capacity, that many 8-byte polygon records and 16-bit polygon index
// entries, and six 16-bit counters. The records and counters belong to the
// code that builds and draws screen elements (the mesh library turns them
// into a screen-elements mesh); here they are kept as they are, streamed,
// compared and freed.
#include <cstdint>

#include "engine/main/geometry/NiTriShapeData.h"

class NiScreenElementsData : public NiTriShapeData {
  NiDeclareType

      public : static constexpr std::uint32_t kPolygonBytes = 8;
  static constexpr std::uint32_t kCounterCount = 6;
  // The counters in their stored order.
  enum Counter : std::uint32_t {
    kPolygonStep = 0,
    kPolygonCount = 1,
    kVertexCapacity = 2,
    kVertexStep = 3,
    kIndexCapacity = 4,
    kIndexStep = 5
  };

  NiScreenElementsData() = default;
  ~NiScreenElementsData() override;

  // New arrays of `capacity` zeroed records and index entries; false when
  // they cannot be had (nothing changed).
  bool SetPolygonCapacity(std::uint16_t capacity);
  std::uint16_t GetPolygonCapacity() const { return m_usMaxPQuantity; }
  // Record `index` (kPolygonBytes bytes), null past the capacity.
  std::uint8_t* GetPolygonRecord(std::uint16_t index) const {
    return index < m_usMaxPQuantity ? m_pucPolygons + static_cast<std::size_t>(index) * kPolygonBytes
                                    : nullptr;
  }
  std::uint16_t* GetPolygonIndices() const { return m_pusPIndexer; }
  std::uint16_t GetCounter(std::uint32_t index) const {
    return index < kCounterCount ? m_ausCounters[index] : 0;
  }
  void SetCounter(std::uint32_t index, std::uint16_t value) {
    if (index < kCounterCount) m_ausCounters[index] = value;
  }

  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 private:
  void FreePolygons();

  std::uint16_t m_usMaxPQuantity = 0;
  std::uint8_t* m_pucPolygons = nullptr;
  std::uint16_t* m_pusPIndexer = nullptr;
  std::uint16_t m_ausCounters[kCounterCount] = {};
};

using NiScreenElementsDataPtr = NiPointer<NiScreenElementsData>;
