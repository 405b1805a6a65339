#include "engine/main/geometry/NiAdditionalGeometryData.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiByteStream.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiAdditionalGeometryData, NiObject);

namespace {

const char* const kTypeNames[] = {
    "AGD_NITYPE_INVALID", "AGD_NITYPE_FLOAT1",  "AGD_NITYPE_FLOAT2",  "AGD_NITYPE_FLOAT3",
    "AGD_NITYPE_FLOAT4",  "AGD_NITYPE_LONG1",   "AGD_NITYPE_LONG2",   "AGD_NITYPE_LONG3",
    "AGD_NITYPE_LONG4",   "AGD_NITYPE_ULONG1",  "AGD_NITYPE_ULONG2",  "AGD_NITYPE_ULONG3",
    "AGD_NITYPE_ULONG4",  "AGD_NITYPE_SHORT1",  "AGD_NITYPE_SHORT2",  "AGD_NITYPE_SHORT3",
    "AGD_NITYPE_SHORT4",  "AGD_NITYPE_USHORT1", "AGD_NITYPE_USHORT2", "AGD_NITYPE_USHORT3",
    "AGD_NITYPE_USHORT4", "AGD_NITYPE_BYTE1",   "AGD_NITYPE_BYTE2",   "AGD_NITYPE_BYTE3",
    "AGD_NITYPE_BYTE4",   "AGD_NITYPE_UBYTE1",  "AGD_NITYPE_UBYTE2",  "AGD_NITYPE_UBYTE3",
    "AGD_NITYPE_UBYTE4",  "AGD_NITYPE_BLEND1",  "AGD_NITYPE_BLEND2",  "AGD_NITYPE_BLEND3",
    "AGD_NITYPE_BLEND4",  "AGD_NITYPE_COUNT",
};

// A size of at most `limit` that the file can hold: a sub-block count and
// component count may not exceed what the block can place.
constexpr std::uint32_t kMaxComponents = 4096;

}  // namespace

NiAdditionalGeometryData::NiAdditionalGeometryData(std::uint16_t vertexCount)
    : m_usVertexCount(vertexCount) {}

NiAdditionalGeometryData::~NiAdditionalGeometryData() { FreeAll(); }

NiObject* NiAdditionalGeometryData::CreateObject(const char**, std::uint32_t) {
  return new NiAdditionalGeometryData;
}

void NiAdditionalGeometryData::FreeAll() {
  for (std::uint32_t i = 0; i < m_uiDataBlockCount; ++i) RemoveDataBlock(i, false);
  NiRawFree(m_ppkDataBlocks);
  m_ppkDataBlocks = nullptr;
  m_uiDataBlockCount = 0;
  NiRawFree(m_pkDataStreams);
  m_pkDataStreams = nullptr;
  m_uiDataStreamCount = 0;
}

std::uint32_t NiAdditionalGeometryData::ComponentSize(std::uint32_t type) {
  if (type == AGD_NITYPE_INVALID || type >= AGD_NITYPE_COUNT) return 0;
  if (type < AGD_NITYPE_SHORT1) return 4;
  if (type < AGD_NITYPE_BYTE1) return 2;
  return 1;
}

std::uint32_t NiAdditionalGeometryData::ComponentCount(std::uint32_t type) {
  if (type == AGD_NITYPE_INVALID || type >= AGD_NITYPE_COUNT) return 0;
  return (type - 1) % 4 + 1;
}

const char* NiAdditionalGeometryData::TypeName(std::uint32_t type) {
  return type <= AGD_NITYPE_COUNT ? kTypeNames[type] : "UNKNOWN!!!";
}

bool NiAdditionalGeometryData::SetDataStreamCount(std::uint32_t count) {
  auto* streams = static_cast<DataStream*>(NiRawAlloc(sizeof(DataStream) * std::size_t{count}));
  if (streams == nullptr && count != 0) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    new (&streams[i]) DataStream(i < m_uiDataStreamCount ? m_pkDataStreams[i] : DataStream{});
  }
  NiRawFree(m_pkDataStreams);
  m_pkDataStreams = count != 0 ? streams : nullptr;
  if (count == 0) NiRawFree(streams);
  m_uiDataStreamCount = count;
  return true;
}

bool NiAdditionalGeometryData::SetDataStream(std::uint32_t index, const DataStream& stream) {
  if (index >= m_uiDataStreamCount) return false;
  m_pkDataStreams[index] = stream;
  return true;
}

bool NiAdditionalGeometryData::SetDataBlockCount(std::uint32_t count) {
  for (std::uint32_t i = count; i < m_uiDataBlockCount; ++i) RemoveDataBlock(i, false);
  auto* blocks = static_cast<DataBlock**>(NiRawAlloc(sizeof(DataBlock*) * std::size_t{count}));
  if (blocks == nullptr && count != 0) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    blocks[i] = i < m_uiDataBlockCount ? m_ppkDataBlocks[i] : nullptr;
  }
  NiRawFree(m_ppkDataBlocks);
  m_ppkDataBlocks = count != 0 ? blocks : nullptr;
  if (count == 0) NiRawFree(blocks);
  m_uiDataBlockCount = count;
  return true;
}

bool NiAdditionalGeometryData::SetDataBlock(std::uint32_t index, const void* data, std::uint32_t size) {
  if (index >= m_uiDataBlockCount) return false;
  RemoveDataBlock(index, false);
  if (data == nullptr) return true;
  auto* block = static_cast<DataBlock*>(NiRawAlloc(sizeof(DataBlock)));
  if (block == nullptr) return false;
  block->m_uiDataBlockSize = size;
  block->m_pucDataBlock = static_cast<std::uint8_t*>(NiRawAlloc(size));
  if (block->m_pucDataBlock == nullptr) {
    NiRawFree(block);
    return false;
  }
  if (size != 0) std::memcpy(block->m_pucDataBlock, data, size);
  m_ppkDataBlocks[index] = block;
  return true;
}

const std::uint8_t* NiAdditionalGeometryData::GetDataBlock(std::uint32_t index, std::uint32_t& size) const {
  size = 0;
  if (index >= m_uiDataBlockCount || m_ppkDataBlocks[index] == nullptr) return nullptr;
  size = m_ppkDataBlocks[index]->m_uiDataBlockSize;
  return m_ppkDataBlocks[index]->m_pucDataBlock;
}

bool NiAdditionalGeometryData::GetDataStream(std::uint32_t index, void*& data, std::uint32_t& type,
                                             std::uint16_t& vertexCount, std::uint32_t& totalSize,
                                             std::uint32_t& unitSize, std::uint32_t& stride) const {
  if (index >= m_uiDataStreamCount || m_pkDataStreams == nullptr) return false;
  const DataStream& s = m_pkDataStreams[index];
  if (s.m_uiType == AGD_NITYPE_INVALID || s.m_uiBlockIndex >= m_uiDataBlockCount) return false;
  const DataBlock* block = m_ppkDataBlocks[s.m_uiBlockIndex];
  if (block == nullptr || s.m_uiBlockOffset > block->m_uiDataBlockSize) return false;
  data = block->m_pucDataBlock + s.m_uiBlockOffset;
  type = s.m_uiType;
  vertexCount = m_usVertexCount;
  totalSize = s.m_uiTotalSize;
  unitSize = s.m_uiUnitSize;
  stride = s.m_uiStride;
  return true;
}

std::uint32_t NiAdditionalGeometryData::GetNumberOfTypedStreams() const {
  std::uint32_t count = 0;
  for (std::uint32_t i = 0; i < m_uiDataStreamCount; ++i) {
    if (m_pkDataStreams[i].m_uiType != AGD_NITYPE_INVALID) ++count;
  }
  return count;
}

bool NiAdditionalGeometryData::GetKeep(std::uint32_t index) const {
  return index < m_uiDataStreamCount && (m_pkDataStreams[index].m_ucFlags & AGD_KEEP) != 0;
}

std::uint16_t NiAdditionalGeometryData::GetConsistency(std::uint32_t index) const {
  if (index >= m_uiDataStreamCount) return STATIC;
  switch (m_pkDataStreams[index].m_ucFlags & AGD_CONSISTENCY_MASK) {
    case AGD_MUTABLE:
      return MUTABLE;
    case AGD_VOLATILE:
      return VOLATILE;
    default:
      return STATIC;
  }
}

void NiAdditionalGeometryData::RemoveDataBlock(std::uint32_t index, bool clearStreams) {
  if (index >= m_uiDataBlockCount) return;
  if (DataBlock* block = m_ppkDataBlocks[index]) {
    NiRawFree(block->m_pucDataBlock);
    NiRawFree(block);
    m_ppkDataBlocks[index] = nullptr;
  }
  if (!clearStreams) return;
  for (std::uint32_t i = 0; i < m_uiDataStreamCount; ++i) {
    DataStream& s = m_pkDataStreams[i];
    if (s.m_uiBlockIndex != index) continue;
    const std::uint8_t flags = s.m_ucFlags;
    s = DataStream{};
    s.m_ucFlags = flags;
  }
}

// --- Streaming -------------------------------------------------------------------------

bool NiAdditionalGeometryData::LoadBlock(NiObjectStream& stream, DataBlock& block) {
  std::uint32_t size = 0;
  std::uint32_t subBlocks = 0;
  stream.ReadValue(size);
  if (!stream.CheckCount(size, 1)) return false;
  stream.ReadValue(subBlocks);
  if (!stream.CheckCount(subBlocks, 8)) return false;
  block.m_uiDataBlockSize = size;
  block.m_pucDataBlock = static_cast<std::uint8_t*>(NiRawAlloc(size));
  if (block.m_pucDataBlock == nullptr) return false;
  std::memset(block.m_pucDataBlock, 0, size);
  auto* starts = static_cast<std::uint32_t*>(NiRawAlloc(sizeof(std::uint32_t) * (subBlocks + 1)));
  if (starts == nullptr) return false;
  bool ok = stream.ReadArray(starts, subBlocks, 4);
  std::uint32_t sizes[kMaxComponents];
  for (std::uint32_t sub = 0; ok && sub < subBlocks; ++sub) {
    std::uint32_t components = 0;
    stream.ReadValue(components);
    if (components > kMaxComponents || !stream.CheckCount(components, 4)) {
      ok = false;
      break;
    }
    ok = stream.ReadArray(sizes, components, 4);
    std::uint64_t perVertex = 0;
    for (std::uint32_t c = 0; c < components; ++c) perVertex += sizes[c];
    const std::uint64_t bytes = perVertex * m_usVertexCount;
    // The sub-block must lie inside its block.
    if (!ok || starts[sub] > size || bytes > size - starts[sub] ||
        !stream.CheckCount(static_cast<std::uint32_t>(bytes), 1)) {
      ok = false;
      break;
    }
    NiByteStream* input = stream.GetInput();
    if (bytes != 0 &&
        (input == nullptr || input->Read(block.m_pucDataBlock + starts[sub],
                                         static_cast<std::uint32_t>(bytes), sizes, components) != bytes)) {
      ok = false;
    }
  }
  NiRawFree(starts);
  return ok;
}

void NiAdditionalGeometryData::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  FreeAll();
  stream.ReadValue(m_usVertexCount);
  std::uint32_t streams = 0;
  stream.ReadValue(streams);
  if (!stream.CheckCount(streams, 25) || !SetDataStreamCount(streams)) {
    stream.MarkInvalid();
    return;
  }
  for (std::uint32_t i = 0; i < streams; ++i) {
    DataStream& s = m_pkDataStreams[i];
    stream.ReadValue(s.m_uiType);
    stream.ReadValue(s.m_uiUnitSize);
    stream.ReadValue(s.m_uiTotalSize);
    stream.ReadValue(s.m_uiStride);
    stream.ReadValue(s.m_uiBlockIndex);
    stream.ReadValue(s.m_uiBlockOffset);
    stream.ReadValue(s.m_ucFlags);
  }
  std::uint32_t blocks = 0;
  stream.ReadValue(blocks);
  if (!stream.CheckCount(blocks, 1) || !SetDataBlockCount(blocks)) {
    stream.MarkInvalid();
    return;
  }
  for (std::uint32_t i = 0; i < blocks && !stream.IsInvalid(); ++i) {
    bool present = false;
    stream.ReadBool(present);
    if (!present) continue;
    auto* block = static_cast<DataBlock*>(NiRawAlloc(sizeof(DataBlock)));
    if (block == nullptr) {
      stream.MarkInvalid();
      return;
    }
    *block = DataBlock{};
    m_ppkDataBlocks[i] = block;
    if (!LoadBlock(stream, *block)) stream.MarkInvalid();
  }
}

void NiAdditionalGeometryData::SaveBlock(NiObjectStream& stream, std::uint32_t index) const {
  const DataBlock& block = *m_ppkDataBlocks[index];
  // The streams of this block by offset (equal offsets keep their order).
  std::uint32_t* order =
      static_cast<std::uint32_t*>(NiRawAlloc(sizeof(std::uint32_t) * (m_uiDataStreamCount + 1)));
  std::uint32_t count = 0;
  if (order != nullptr) {
    for (std::uint32_t i = 0; i < m_uiDataStreamCount; ++i) {
      if (m_pkDataStreams[i].m_uiBlockIndex == index) order[count++] = i;
    }
    std::stable_sort(order, order + count, [this](std::uint32_t a, std::uint32_t b) {
      return m_pkDataStreams[a].m_uiBlockOffset < m_pkDataStreams[b].m_uiBlockOffset;
    });
  }
  // Sub-blocks: a stream starts a new one when it begins past the end of
  // the first stream of the current one.
  std::uint32_t* firstOfSub = static_cast<std::uint32_t*>(NiRawAlloc(sizeof(std::uint32_t) * (count + 1)));
  std::uint32_t subBlocks = 0;
  for (std::uint32_t i = 0; firstOfSub != nullptr && i < count; ++i) {
    const DataStream& s = m_pkDataStreams[order[i]];
    if (subBlocks == 0) {
      firstOfSub[subBlocks++] = i;
      continue;
    }
    const DataStream& first = m_pkDataStreams[order[firstOfSub[subBlocks - 1]]];
    if (s.m_uiBlockOffset > first.m_uiBlockOffset + first.m_uiTotalSize) firstOfSub[subBlocks++] = i;
  }
  stream.WriteValue(block.m_uiDataBlockSize);
  stream.WriteValue(subBlocks);
  for (std::uint32_t sub = 0; sub < subBlocks; ++sub) {
    stream.WriteValue(m_pkDataStreams[order[firstOfSub[sub]]].m_uiBlockOffset);
  }
  for (std::uint32_t sub = 0; sub < subBlocks; ++sub) {
    const std::uint32_t begin = firstOfSub[sub];
    const std::uint32_t end = sub + 1 < subBlocks ? firstOfSub[sub + 1] : count;
    std::uint32_t components = 0;
    for (std::uint32_t i = begin; i < end; ++i) {
      components += ComponentCount(m_pkDataStreams[order[i]].m_uiType);
    }
    auto* sizes = static_cast<std::uint32_t*>(NiRawAlloc(sizeof(std::uint32_t) * (components + 1)));
    std::uint32_t n = 0;
    std::uint64_t perVertex = 0;
    for (std::uint32_t i = begin; sizes != nullptr && i < end; ++i) {
      const std::uint32_t type = m_pkDataStreams[order[i]].m_uiType;
      for (std::uint32_t c = 0; c < ComponentCount(type); ++c) {
        sizes[n++] = ComponentSize(type);
        perVertex += ComponentSize(type);
      }
    }
    stream.WriteValue(n);
    if (n != 0) stream.WriteArray(sizes, n, 4);
    const std::uint32_t start = m_pkDataStreams[order[begin]].m_uiBlockOffset;
    const std::uint64_t bytes = perVertex * m_usVertexCount;
    // Bytes the block does not hold are written as zeros.
    const std::uint64_t held =
        start < block.m_uiDataBlockSize ? std::min<std::uint64_t>(bytes, block.m_uiDataBlockSize - start) : 0;
    auto* scratch = static_cast<std::uint8_t*>(NiRawAlloc(static_cast<std::size_t>(bytes)));
    NiByteStream* output = stream.GetOutput();
    if (scratch != nullptr && output != nullptr && bytes != 0) {
      std::memset(scratch, 0, static_cast<std::size_t>(bytes));
      if (held != 0) std::memcpy(scratch, block.m_pucDataBlock + start, static_cast<std::size_t>(held));
      output->Write(scratch, static_cast<std::uint32_t>(bytes), sizes, n);
    }
    NiRawFree(scratch);
    NiRawFree(sizes);
  }
  NiRawFree(firstOfSub);
  NiRawFree(order);
}

void NiAdditionalGeometryData::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteValue(m_usVertexCount);
  stream.WriteValue(m_uiDataStreamCount);
  for (std::uint32_t i = 0; i < m_uiDataStreamCount; ++i) {
    const DataStream& s = m_pkDataStreams[i];
    stream.WriteValue(s.m_uiType);
    stream.WriteValue(s.m_uiUnitSize);
    stream.WriteValue(s.m_uiTotalSize);
    stream.WriteValue(s.m_uiStride);
    stream.WriteValue(s.m_uiBlockIndex);
    stream.WriteValue(s.m_uiBlockOffset);
    stream.WriteValue(s.m_ucFlags);
  }
  stream.WriteValue(m_uiDataBlockCount);
  for (std::uint32_t i = 0; i < m_uiDataBlockCount; ++i) {
    stream.WriteBool(m_ppkDataBlocks[i] != nullptr);
    if (m_ppkDataBlocks[i] != nullptr) SaveBlock(stream, i);
  }
}

bool NiAdditionalGeometryData::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* data = NiDynamicCast<NiAdditionalGeometryData>(other);
  if (data == nullptr || data->m_usVertexCount != m_usVertexCount ||
      data->m_uiDataStreamCount != m_uiDataStreamCount || data->m_uiDataBlockCount != m_uiDataBlockCount)
    return false;
  for (std::uint32_t i = 0; i < m_uiDataStreamCount; ++i) {
    const DataStream& a = m_pkDataStreams[i];
    const DataStream& b = data->m_pkDataStreams[i];
    if (a.m_ucFlags != b.m_ucFlags || a.m_uiType != b.m_uiType || a.m_uiUnitSize != b.m_uiUnitSize ||
        a.m_uiTotalSize != b.m_uiTotalSize || a.m_uiStride != b.m_uiStride ||
        a.m_uiBlockIndex != b.m_uiBlockIndex || a.m_uiBlockOffset != b.m_uiBlockOffset)
      return false;
  }
  for (std::uint32_t i = 0; i < m_uiDataBlockCount; ++i) {
    const DataBlock* a = m_ppkDataBlocks[i];
    const DataBlock* b = data->m_ppkDataBlocks[i];
    if ((a == nullptr) != (b == nullptr)) return false;
    if (a == nullptr) continue;
    if (a->m_uiDataBlockSize != b->m_uiDataBlockSize) return false;
    if (a->m_uiDataBlockSize != 0 &&
        std::memcmp(a->m_pucDataBlock, b->m_pucDataBlock, a->m_uiDataBlockSize) != 0)
      return false;
  }
  return true;
}

void NiAdditionalGeometryData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiAdditionalGeometryData"));
  strings->Add(NiDebugUShort("m_usVertexCount", m_usVertexCount));
  strings->Add(NiDebugUInt("m_uiDataStreamCount", m_uiDataStreamCount));
  for (std::uint32_t i = 0; i < m_uiDataStreamCount; ++i) {
    const DataStream& s = m_pkDataStreams[i];
    strings->Add(NiDebugUInt("    DataStream Index", i));
    strings->Add(NiDebugText("        m_uiType", TypeName(s.m_uiType)));
    strings->Add(NiDebugUInt("        m_uiUnitSize", s.m_uiUnitSize));
    strings->Add(NiDebugUInt("        m_uiTotalSize", s.m_uiTotalSize));
    strings->Add(NiDebugUInt("        m_uiStride", s.m_uiStride));
    strings->Add(NiDebugUInt("        m_uiBlockIndex", s.m_uiBlockIndex));
    strings->Add(NiDebugUInt("        m_uiBlockOffset", s.m_uiBlockOffset));
    strings->Add(NiDebugBool("        Keep", (s.m_ucFlags & AGD_KEEP) != 0));
    const std::uint16_t consistency = GetConsistency(i);
    strings->Add(NiDebugText("        Consistency", consistency == MUTABLE    ? "MUTABLE"
                                                    : consistency == VOLATILE ? "VOLATILE"
                                                                              : "STATIC"));
  }
  strings->Add(NiDebugUInt("m_aDataBlocks.GetSize()", m_uiDataBlockCount));
  for (std::uint32_t i = 0; i < m_uiDataBlockCount; ++i) {
    const DataBlock* block = m_ppkDataBlocks[i];
    strings->Add(NiDebugUInt("    DataBlock Index", i));
    strings->Add(NiDebugUInt("        m_uiDataBlockSize", block != nullptr ? block->m_uiDataBlockSize : 0));
    strings->Add(
        NiDebugPointer("        m_pucDataBlock", block != nullptr ? block->m_pucDataBlock : nullptr));
  }
}
