#pragma once
// A typed block of vertex or index data kept in CPU memory: one element
// format (format word: bits 0-7 the format index, bits 8-15 the size of one
// component, bits 16-23 the component count), an element count, a usage and
// an access mask, and a list of regions {start, count} that the sub-meshes
// of a mesh refer to by position. Locks hand out the start of the buffer
// when the access mask allows the request.
#include <cstdint>
#include <vector>

#include "engine/main/object/NiObject.h"

class NiDataStream : public NiObject {
  NiDeclareType

      public :
      // Format words used by meshes.
      static constexpr std::uint32_t F_UINT16_1 = 0x10215;
  static constexpr std::uint32_t F_UINT32_1 = 0x10425;
  static constexpr std::uint32_t F_FLOAT32_2 = 0x20436;
  static constexpr std::uint32_t F_FLOAT32_3 = 0x30437;
  static constexpr std::uint32_t F_FLOAT32_4 = 0x40438;

  // Usages.
  static constexpr std::uint32_t USAGE_VERTEX_INDEX = 0;
  static constexpr std::uint32_t USAGE_VERTEX = 1;
  static constexpr std::uint32_t USAGE_SHADERCONSTANT = 2;
  static constexpr std::uint32_t USAGE_USER = 3;

  // Access bits.
  static constexpr std::uint8_t ACCESS_CPU_READ = 0x01;
  static constexpr std::uint8_t ACCESS_CPU_WRITE_STATIC = 0x02;
  static constexpr std::uint8_t ACCESS_CPU_WRITE_MUTABLE = 0x04;
  static constexpr std::uint8_t ACCESS_CPU_WRITE_VOLATILE = 0x08;
  static constexpr std::uint8_t ACCESS_GPU_READ = 0x10;
  static constexpr std::uint8_t ACCESS_GPU_WRITE = 0x20;
  static constexpr std::uint8_t ACCESS_SEALED = 0x40;

  // Lock bits.
  static constexpr std::uint8_t LOCK_READ = 0x01;
  static constexpr std::uint8_t LOCK_WRITE = 0x02;
  static constexpr std::uint8_t LOCK_TOOL_READ = 0x04;
  static constexpr std::uint8_t LOCK_TOOL_WRITE = 0x08;

  struct Region {
    std::uint32_t m_uiStartIndex = 0;
    std::uint32_t m_uiRange = 0;
    bool operator==(const Region& o) const {
      return m_uiStartIndex == o.m_uiStartIndex && m_uiRange == o.m_uiRange;
    }
  };

  // A stream of `count` elements of `format`; the initial data (when given)
  // is copied in, and with `addDefaultRegion` the region {0, count} is
  // added. Null for an invalid access and usage pair or a format without a
  // size.
  static NiDataStream* CreateDataStream(std::uint32_t format, std::uint32_t count, std::uint8_t access,
                                        std::uint32_t usage, const void* initialData, bool addDefaultRegion);
  // Whether a stream may have this access mask and usage.
  static bool IsAccessRequestValid(std::uint8_t access, std::uint32_t usage);
  // Component size times component count (4 for packed formats).
  static std::uint32_t GetFormatSize(std::uint32_t format);

  std::uint32_t GetFormat() const { return m_uiFormat; }
  std::uint32_t GetStride() const { return m_uiStride; }
  std::uint32_t GetCount() const {
    return m_uiStride == 0 ? 0 : static_cast<std::uint32_t>(m_kData.size() / m_uiStride);
  }
  std::uint32_t GetSize() const { return static_cast<std::uint32_t>(m_kData.size()); }
  std::uint32_t GetUsage() const { return m_uiUsage; }
  std::uint8_t GetAccessMask() const { return m_ucAccess; }

  std::uint32_t GetRegionCount() const { return static_cast<std::uint32_t>(m_kRegions.size()); }
  // Null past the count.
  const Region* GetRegion(std::uint32_t index) const {
    return index < m_kRegions.size() ? &m_kRegions[index] : nullptr;
  }
  // The index of an equal region already kept (the last one), or of the
  // region appended.
  std::uint32_t AddRegion(const Region& region);

  bool IsLockRequestValid(std::uint8_t lockMask) const;
  // The start of the data, or null when the access mask refuses the lock.
  void* Lock(std::uint8_t lockMask);
  // The first element of a region, or null.
  void* LockRegion(std::uint32_t regionIndex, std::uint8_t lockMask);
  void Unlock(std::uint8_t lockMask);
  bool IsLocked() const { return m_bLocked; }

 private:
  NiDataStream(std::uint32_t format, std::uint32_t count, std::uint8_t access, std::uint32_t usage);

  std::uint32_t m_uiFormat;
  std::uint32_t m_uiStride;
  std::uint32_t m_uiUsage;
  std::uint8_t m_ucAccess;
  bool m_bLocked = false;
  std::vector<Region> m_kRegions;
  std::vector<std::uint8_t> m_kData;
};

using NiDataStreamPtr = NiPointer<NiDataStream>;
