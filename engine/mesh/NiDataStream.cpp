#include "engine/mesh/NiDataStream.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/mesh/NiToolDataStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiDataStream, NiObject);

bool NiDataStream::ms_bPacking = false;
NiDataStreamFactory* NiDataStreamFactory::ms_pkFactory = nullptr;

std::uint32_t NiDataStream::ElementSet::AddElement(std::uint32_t format) {
  m_kElements.push_back({m_uiStride, format});
  m_uiStride += NiDataStreamFormatInfo::GetFormatSize(format);
  return static_cast<std::uint32_t>(m_kElements.size() - 1);
}

bool NiDataStream::GetComponentSizes(const ElementSet& elements, std::uint32_t* sizes, std::uint32_t& count) {
  count = 0;
  for (std::uint32_t e = 0; e < elements.GetCount(); ++e) {
    const std::uint32_t format = elements.GetAt(e).m_uiFormat;
    const std::uint32_t components = NiDataStreamFormatInfo::GetComponentCount(format);
    const std::uint32_t size = NiDataStreamFormatInfo::GetComponentSize(format);
    if (count + components > kMaxComponents) return false;
    for (std::uint32_t c = 0; c < components; ++c) sizes[count++] = size;
  }
  return true;
}

NiDataStream::NiDataStream(const ElementSet& elements, std::uint32_t count, std::uint8_t access,
                           std::uint32_t usage)
    : m_kElements(elements), m_uiUsage(usage), m_ucAccess(access) {
  m_uiSize = elements.GetStride() * count;
  SetDefaultCloneMode();
}

NiDataStream::NiDataStream(std::uint8_t access, std::uint32_t usage) : m_uiUsage(usage), m_ucAccess(access) {
  SetDefaultCloneMode();
}

NiDataStream::~NiDataStream() = default;

void NiDataStream::SetDefaultCloneMode() {
  const std::uint8_t writes = m_ucAccess & ACCESS_CPU_WRITE_ANY;
  if (writes == ACCESS_CPU_WRITE_MUTABLE) {
    m_uiCloneMode = (m_ucAccess & ACCESS_CPU_READ) ? CLONE_COPY : CLONE_SHARE;
  } else if (writes == ACCESS_CPU_WRITE_VOLATILE) {
    m_uiCloneMode = CLONE_BLANK_COPY;
  } else {
    m_uiCloneMode = CLONE_SHARE;
  }
}

bool NiDataStream::IsAccessRequestValid(std::uint8_t access, std::uint32_t usage) {
  const std::uint8_t writes = access & ACCESS_CPU_WRITE_ANY;
  if (writes != 0 && writes != 2 && writes != 4 && writes != 8) return false;
  if ((access & ACCESS_CPU_READ) && (access & ACCESS_GPU_WRITE)) return false;
  if ((access & ACCESS_GPU_WRITE) && (access & ACCESS_CPU_WRITE_VOLATILE)) return false;
  if ((access & ACCESS_GPU_WRITE) && (access & ACCESS_CPU_WRITE_STATIC)) return false;
  if ((access & ACCESS_CPU_READ) && (access & ACCESS_CPU_WRITE_VOLATILE)) return false;
  if (!(access & (ACCESS_CPU_READ | ACCESS_GPU_READ))) return false;
  if (usage == USAGE_USER && (access & ACCESS_GPU_READ)) return false;
  return true;
}

void NiDataStream::MakeReadableCallback(std::uint8_t* access, std::uint32_t) {
  if (access == nullptr) return;
  if (*access & ACCESS_CPU_WRITE_VOLATILE) {
    *access = static_cast<std::uint8_t>((*access & ~(ACCESS_CPU_WRITE_VOLATILE | ACCESS_CPU_WRITE_STATIC)) |
                                        ACCESS_CPU_WRITE_MUTABLE);
  }
  *access |= ACCESS_CPU_READ;
}

NiDataStream* NiDataStream::CreateFromElementSet(const ElementSet& elements, std::uint32_t count,
                                                 std::uint8_t access, std::uint32_t usage, bool forceTool) {
  NiDataStreamFactory* factory = NiDataStreamFactory::Get();
  if (factory != nullptr && factory->GetAdjustCallback() != nullptr)
    factory->GetAdjustCallback()(&access, usage);
  if (!IsAccessRequestValid(access, usage)) return nullptr;
  if (factory != nullptr && !forceTool) return factory->Create(elements, count, access, usage);
  return new NiToolDataStream(elements, count, access, usage);
}

NiDataStream* NiDataStream::CreateEmpty(std::uint8_t access, std::uint32_t usage, bool forceTool,
                                        bool allowAdjust) {
  NiDataStreamFactory* factory = NiDataStreamFactory::Get();
  if (allowAdjust && factory != nullptr && factory->GetAdjustCallback() != nullptr) {
    factory->GetAdjustCallback()(&access, usage);
  }
  if (!IsAccessRequestValid(access, usage)) return nullptr;
  if (factory != nullptr && !forceTool) return factory->CreateEmpty(access, usage, allowAdjust);
  return new NiToolDataStream(access, usage);
}

NiDataStream* NiDataStream::CreateDataStream(std::uint32_t format, std::uint32_t count, std::uint8_t access,
                                             std::uint32_t usage, const void* initialData,
                                             bool addDefaultRegion, bool forceTool) {
  if (GetFormatSize(format) == 0) return nullptr;
  ElementSet elements;
  elements.AddElement(format);
  NiDataStream* stream = CreateFromElementSet(elements, count, access, usage, forceTool);
  if (stream == nullptr) return nullptr;
  if (addDefaultRegion) stream->AddRegion({0, count});
  if (initialData != nullptr && stream->GetSize() > 0) {
    if (void* data = stream->Lock(LOCK_WRITE)) {
      std::memcpy(data, initialData, stream->GetSize());
      stream->Unlock(LOCK_WRITE);
    }
  }
  return stream;
}

NiObject* NiDataStream::CreateObject(const char** arguments, std::uint32_t argumentCount) {
  if (arguments == nullptr || argumentCount != 2 || arguments[0] == nullptr || arguments[1] == nullptr) {
    return nullptr;
  }
  const auto usage = static_cast<std::uint32_t>(std::strtoul(arguments[0], nullptr, 10));
  const auto access = static_cast<std::uint8_t>(std::strtoul(arguments[1], nullptr, 10));
  return CreateEmpty(access, usage, false, true);
}

std::uint32_t NiDataStream::AddRegion(const Region& region) {
  m_kRegions.push_back(region);
  return static_cast<std::uint32_t>(m_kRegions.size() - 1);
}

std::uint32_t NiDataStream::FindOrAddRegion(const Region& region) {
  for (std::size_t i = m_kRegions.size(); i-- > 0;) {
    if (m_kRegions[i] == region) return static_cast<std::uint32_t>(i);
  }
  return AddRegion(region);
}

bool NiDataStream::SetRegion(std::uint32_t index, const Region& region) {
  if (index >= m_kRegions.size()) return false;
  m_kRegions[index] = region;
  return true;
}

bool NiDataStream::IsLockRequestValid(std::uint8_t lockMask) const {
  if ((lockMask & LOCK_READ) && !(m_ucAccess & ACCESS_CPU_READ) && !(lockMask & LOCK_TOOL_READ)) return false;
  if ((lockMask & LOCK_WRITE) && !(lockMask & LOCK_TOOL_WRITE)) {
    if (!(m_ucAccess & ACCESS_CPU_WRITE_ANY)) return false;
    if (m_ucAccess & ACCESS_SEALED) return false;
  }
  return true;
}

void* NiDataStream::Lock(std::uint8_t lockMask) {
  if (!IsLockRequestValid(lockMask)) return nullptr;
  return LockImpl(lockMask);
}

void* NiDataStream::LockRegion(std::uint32_t regionIndex, std::uint8_t lockMask) {
  const Region* region = GetRegion(regionIndex);
  if (region == nullptr) return nullptr;
  auto* data = static_cast<std::uint8_t*>(Lock(lockMask));
  if (data == nullptr) return nullptr;
  return data + static_cast<std::size_t>(region->m_uiStartIndex) * GetStride();
}

void NiDataStream::Unlock(std::uint8_t lockMask) {
  if (m_bLocked) UnlockImpl(lockMask);
}

bool NiDataStream::AcceptsLoadedData(const std::uint32_t*, std::uint32_t) { return true; }

void NiDataStream::CopyInto(NiDataStream* target, bool copyRegions, bool copyData) {
  if (target == nullptr) return;
  if (copyData) {
    const void* source = Lock(LOCK_READ | LOCK_TOOL_READ);
    void* destination = target->Lock(LOCK_WRITE | LOCK_TOOL_WRITE);
    if (source != nullptr && destination != nullptr) {
      std::memcpy(destination, source, m_uiSize < target->GetSize() ? m_uiSize : target->GetSize());
    }
    target->Unlock(LOCK_WRITE | LOCK_TOOL_WRITE);
    Unlock(LOCK_READ | LOCK_TOOL_READ);
  }
  if (copyRegions) {
    target->m_kRegions.clear();
    for (const Region& region : m_kRegions) target->AddRegion(region);
  }
}

NiDataStream* NiDataStream::CreateFullCopy() {
  NiDataStream* copy = CreateFromElementSet(
      m_kElements, GetCount(), static_cast<std::uint8_t>(m_ucAccess & ~ACCESS_SEALED), m_uiUsage);
  if (copy == nullptr) return nullptr;
  copy->m_uiCloneMode = m_uiCloneMode;
  copy->m_bStreamable = m_bStreamable;
  CopyInto(copy, true, true);
  return copy;
}

NiObject* NiDataStream::CreateCopy(NiCloneContext& context) {
  NiObject* existing = nullptr;
  if (context.m_kCopies.GetAt(this, existing)) return existing;
  if (m_uiCloneMode == CLONE_SHARE) {
    RegisterCopy(context, this);
    return this;
  }
  NiDataStream* copy = CreateFromElementSet(
      m_kElements, GetCount(), static_cast<std::uint8_t>(m_ucAccess & ~ACCESS_SEALED), m_uiUsage);
  if (copy == nullptr) return nullptr;
  copy->m_uiCloneMode = m_uiCloneMode;
  copy->m_bStreamable = m_bStreamable;
  CopyInto(copy, true, m_uiCloneMode == CLONE_COPY);
  RegisterCopy(context, copy);
  return copy;
}

void NiDataStream::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  std::uint32_t size = 0;
  std::uint32_t regionCount = 0;
  if (!stream.ReadValue(size) || !stream.ReadValue(m_uiCloneMode) || !stream.ReadValue(regionCount)) return;
  if (m_uiCloneMode > CLONE_BLANK_COPY || !stream.CheckCount(regionCount, 8)) {
    stream.MarkInvalid();
    return;
  }
  m_kRegions.clear();
  m_kRegions.reserve(regionCount);
  for (std::uint32_t i = 0; i < regionCount; ++i) {
    Region region;
    if (!stream.ReadValue(region.m_uiStartIndex) || !stream.ReadValue(region.m_uiRange)) return;
    m_kRegions.push_back(region);
  }
  std::uint32_t elementCount = 0;
  if (!stream.ReadValue(elementCount)) return;
  if (elementCount > kMaxComponents || !stream.CheckCount(elementCount, 4)) {
    stream.MarkInvalid();
    return;
  }
  m_kElements = ElementSet();
  for (std::uint32_t i = 0; i < elementCount; ++i) {
    std::uint32_t format = 0;
    if (!stream.ReadValue(format)) return;
    // A format without a size would make entries that cannot be counted.
    if (NiDataStreamFormatInfo::GetFormatSize(format) == 0) {
      stream.MarkInvalid();
      return;
    }
    m_kElements.AddElement(format);
  }
  // The size must hold whole entries, and every region must lie inside them.
  const std::uint32_t stride = m_kElements.GetStride();
  if ((stride == 0 && size != 0) || (stride != 0 && size % stride != 0) || !stream.CheckCount(size, 1)) {
    stream.MarkInvalid();
    return;
  }
  const std::uint64_t entries = stride == 0 ? 0 : size / stride;
  for (const Region& region : m_kRegions) {
    if (static_cast<std::uint64_t>(region.m_uiStartIndex) + region.m_uiRange > entries) {
      stream.MarkInvalid();
      return;
    }
  }
  std::uint32_t sizes[kMaxComponents];
  std::uint32_t componentCount = 0;
  if (!GetComponentSizes(m_kElements, sizes, componentCount)) {
    stream.MarkInvalid();
    return;
  }
  m_uiSize = size;
  Allocate();
  LoadData(stream, sizes, componentCount);
  std::uint8_t streamable = 1;
  if (stream.ReadValue(streamable)) m_bStreamable = streamable != 0;
}

void NiDataStream::LoadData(NiObjectStream& stream, const std::uint32_t* sizes,
                            std::uint32_t componentCount) {
  void* data = nullptr;
  if (AcceptsLoadedData(sizes, componentCount)) data = Lock(LOCK_WRITE);
  if (data == nullptr || m_uiSize == 0) {
    stream.Skip(m_uiSize);
    if (data != nullptr) Unlock(LOCK_WRITE);
    return;
  }
  bool uniform = true;
  for (std::uint32_t c = 1; c < componentCount; ++c) uniform = uniform && sizes[c] == sizes[0];
  auto* bytes = static_cast<std::uint8_t*>(data);
  if (uniform && componentCount > 0) {
    stream.ReadArray(bytes, m_uiSize / sizes[0], sizes[0]);
  } else {
    const std::uint32_t entries = GetCount();
    for (std::uint32_t e = 0; e < entries && !stream.IsInvalid(); ++e) {
      for (std::uint32_t c = 0; c < componentCount; ++c) {
        stream.ReadArray(bytes, 1, sizes[c]);
        bytes += sizes[c];
      }
    }
  }
  Unlock(LOCK_WRITE);
}

bool NiDataStream::RegisterForSave(NiObjectStream& stream) {
  if (!m_bStreamable) return false;
  return NiObject::RegisterForSave(stream);
}

void NiDataStream::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteValue(m_uiSize);
  stream.WriteValue(m_uiCloneMode);
  stream.WriteValue(static_cast<std::uint32_t>(m_kRegions.size()));
  for (const Region& region : m_kRegions) {
    stream.WriteValue(region.m_uiStartIndex);
    stream.WriteValue(region.m_uiRange);
  }
  stream.WriteValue(m_kElements.GetCount());
  for (std::uint32_t i = 0; i < m_kElements.GetCount(); ++i)
    stream.WriteValue(m_kElements.GetAt(i).m_uiFormat);
  std::uint32_t sizes[kMaxComponents];
  std::uint32_t componentCount = 0;
  GetComponentSizes(m_kElements, sizes, componentCount);
  const auto* data = static_cast<const std::uint8_t*>(Lock(LOCK_READ | LOCK_TOOL_READ));
  if (data != nullptr && componentCount > 0) {
    bool uniform = true;
    for (std::uint32_t c = 1; c < componentCount; ++c) uniform = uniform && sizes[c] == sizes[0];
    if (uniform) {
      stream.WriteArray(data, m_uiSize / sizes[0], sizes[0]);
    } else {
      for (std::uint32_t e = 0; e < GetCount(); ++e) {
        for (std::uint32_t c = 0; c < componentCount; ++c) {
          stream.WriteArray(data, 1, sizes[c]);
          data += sizes[c];
        }
      }
    }
  } else {
    const std::uint8_t zero[256] = {};
    for (std::uint32_t left = m_uiSize; left > 0;) {
      const std::uint32_t part = left < sizeof(zero) ? left : static_cast<std::uint32_t>(sizeof(zero));
      stream.WriteArray(zero, part, 1);
      left -= part;
    }
  }
  if (m_bLocked) Unlock(LOCK_READ | LOCK_TOOL_READ);
  stream.WriteValue(static_cast<std::uint8_t>(m_bStreamable ? 1 : 0));
}

bool NiDataStream::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* stream = NiDynamicCast<NiDataStream>(other);
  if (stream == nullptr) return false;
  return m_uiSize == stream->m_uiSize && m_ucAccess == stream->m_ucAccess && m_uiUsage == stream->m_uiUsage &&
         m_kRegions == stream->m_kRegions && m_kElements == stream->m_kElements;
}

void NiDataStream::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader(GetTypeRecord()->GetName()));
  strings->Add(NiDebugUInt("Size", m_uiSize));
  strings->Add(NiDebugUInt("Stride", GetStride()));
  strings->Add(NiDebugUInt("Access Mask", m_ucAccess));
  strings->Add(NiDebugInt("Usage", static_cast<std::int32_t>(m_uiUsage)));
  strings->Add(NiDebugUInt("Num Regions", GetRegionCount()));
  strings->Add(NiDebugUInt("Num Elements", m_kElements.GetCount()));
}

bool NiDataStream::CopyClassName(char* buffer, std::uint32_t size) const {
  if (buffer == nullptr || size == 0) return false;
  const int written = std::snprintf(buffer, size, "NiDataStream\x01%u\x01%u", m_uiUsage,
                                    static_cast<unsigned>(m_ucAccess & ~ACCESS_SEALED));
  return written > 0 && static_cast<std::uint32_t>(written) < size;
}
