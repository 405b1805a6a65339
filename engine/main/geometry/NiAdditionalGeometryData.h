#pragma once
// Extra per-vertex data streams of geometry data. The values live in data
// blocks; each stream description says where its values lie in which
// block, their type, unit size, total size and stride, and how the renderer
// may treat them (keep, and mutable, volatile or static).
#include <cstdint>

#include "engine/main/object/NiObject.h"

class NiAdditionalGeometryData : public NiObject {
  NiDeclareType

      public : enum Types : std::uint32_t {
        AGD_NITYPE_INVALID = 0,
        AGD_NITYPE_FLOAT1 = 1,
        AGD_NITYPE_LONG1 = 5,
        AGD_NITYPE_ULONG1 = 9,
        AGD_NITYPE_SHORT1 = 13,
        AGD_NITYPE_USHORT1 = 17,
        AGD_NITYPE_BYTE1 = 21,
        AGD_NITYPE_UBYTE1 = 25,
        AGD_NITYPE_BLEND1 = 29,
        AGD_NITYPE_COUNT = 33,
      };
  // Description flags: bit 0 keep, bits 1-2 the consistency.
  enum : std::uint8_t {
    AGD_KEEP = 0x01,
    AGD_MUTABLE = 0x02,
    AGD_VOLATILE = 0x04,
    AGD_CONSISTENCY_MASK = 0x06,
  };
  // The geometry-data consistency values.
  enum Consistency : std::uint16_t { MUTABLE = 0, STATIC = 0x4000, VOLATILE = 0x8000 };

  struct DataStream {
    std::uint8_t m_ucFlags = AGD_MUTABLE;
    std::uint32_t m_uiType = AGD_NITYPE_INVALID;
    std::uint32_t m_uiUnitSize = 0;
    std::uint32_t m_uiTotalSize = 0;
    std::uint32_t m_uiStride = 0;
    std::uint32_t m_uiBlockIndex = 0;
    std::uint32_t m_uiBlockOffset = 0;
  };

  explicit NiAdditionalGeometryData(std::uint16_t vertexCount = 0);
  ~NiAdditionalGeometryData() override;

  std::uint16_t GetVertexCount() const { return m_usVertexCount; }
  std::uint32_t GetDataStreamCount() const { return m_uiDataStreamCount; }
  std::uint32_t GetDataBlockCount() const { return m_uiDataBlockCount; }

  // Building: the number of descriptions (new ones have flags 2 and zeros)
  // and of block slots, one description, and a block (a copy of `size`
  // bytes; none for null).
  bool SetDataStreamCount(std::uint32_t count);
  bool SetDataStream(std::uint32_t index, const DataStream& stream);
  bool SetDataBlockCount(std::uint32_t count);
  bool SetDataBlock(std::uint32_t index, const void* data, std::uint32_t size);
  const std::uint8_t* GetDataBlock(std::uint32_t index, std::uint32_t& size) const;

  // The address of the stream's first value and its description; false for
  // an index out of range, an untyped stream, or a stream whose block is
  // missing or shorter than its offset.
  bool GetDataStream(std::uint32_t index, void*& data, std::uint32_t& type, std::uint16_t& vertexCount,
                     std::uint32_t& totalSize, std::uint32_t& unitSize, std::uint32_t& stride) const;
  // Descriptions with a non-zero type.
  std::uint32_t GetNumberOfTypedStreams() const;
  bool GetKeep(std::uint32_t index) const;
  std::uint16_t GetConsistency(std::uint32_t index) const;
  // Frees a block; with `clearStreams` the descriptions that used it lose
  // their type, sizes, stride, block index and offset (not their flags).
  void RemoveDataBlock(std::uint32_t index, bool clearStreams);

  // The byte size of one component of a type, and the component count.
  static std::uint32_t ComponentSize(std::uint32_t type);
  static std::uint32_t ComponentCount(std::uint32_t type);
  static const char* TypeName(std::uint32_t type);

  // Blocks are stored as sub-blocks of interleaved streams whose bytes are
  // byte-swapped per component as the file's byte order asks.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  struct DataBlock {
    std::uint32_t m_uiDataBlockSize = 0;
    std::uint8_t* m_pucDataBlock = nullptr;
  };

  void FreeAll();
  bool LoadBlock(NiObjectStream& stream, DataBlock& block);
  void SaveBlock(NiObjectStream& stream, std::uint32_t index) const;

  std::uint16_t m_usVertexCount = 0;
  std::uint32_t m_uiDataStreamCount = 0;
  DataStream* m_pkDataStreams = nullptr;
  std::uint32_t m_uiDataBlockCount = 0;
  DataBlock** m_ppkDataBlocks = nullptr;
};

using NiAdditionalGeometryDataPtr = NiPointer<NiAdditionalGeometryData>;
