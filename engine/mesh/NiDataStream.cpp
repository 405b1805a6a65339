#include "engine/mesh/NiDataStream.h"

#include <cstring>

NiImplementType(NiDataStream, NiObject);

NiDataStream::NiDataStream(std::uint32_t format, std::uint32_t count, std::uint8_t access,
                           std::uint32_t usage)
    : m_uiFormat(format), m_uiStride(GetFormatSize(format)), m_uiUsage(usage), m_ucAccess(access) {
  m_kData.assign(static_cast<std::size_t>(m_uiStride) * count, 0);
}

std::uint32_t NiDataStream::GetFormatSize(std::uint32_t format) {
  const std::uint32_t index = format & 0xFF;
  if (index == 0 || index > 62) return 0;
  if (index >= 57 && index != 60) return 4;  // packed formats
  return ((format >> 8) & 0xFF) * ((format >> 16) & 0xFF);
}

bool NiDataStream::IsAccessRequestValid(std::uint8_t access, std::uint32_t usage) {
  const std::uint8_t writes = access & 0x0E;
  if (writes != 0 && writes != 2 && writes != 4 && writes != 8) return false;
  if ((access & ACCESS_CPU_READ) && (access & ACCESS_GPU_WRITE)) return false;
  if ((access & ACCESS_GPU_WRITE) && (access & ACCESS_CPU_WRITE_VOLATILE)) return false;
  if ((access & ACCESS_GPU_WRITE) && (access & ACCESS_CPU_WRITE_STATIC)) return false;
  if ((access & ACCESS_CPU_READ) && (access & ACCESS_CPU_WRITE_VOLATILE)) return false;
  if (!(access & (ACCESS_CPU_READ | ACCESS_GPU_READ))) return false;
  if (usage == USAGE_USER && (access & ACCESS_GPU_READ)) return false;
  return true;
}

NiDataStream* NiDataStream::CreateDataStream(std::uint32_t format, std::uint32_t count, std::uint8_t access,
                                             std::uint32_t usage, const void* initialData,
                                             bool addDefaultRegion) {
  if (!IsAccessRequestValid(access, usage) || GetFormatSize(format) == 0) return nullptr;
  auto* stream = new NiDataStream(format, count, access, usage);
  if (stream == nullptr) return nullptr;
  if (addDefaultRegion) stream->AddRegion({0, count});
  if (initialData != nullptr && !stream->m_kData.empty()) {
    std::memcpy(stream->m_kData.data(), initialData, stream->m_kData.size());
  }
  return stream;
}

std::uint32_t NiDataStream::AddRegion(const Region& region) {
  for (std::size_t i = m_kRegions.size(); i-- > 0;) {
    if (m_kRegions[i] == region) return static_cast<std::uint32_t>(i);
  }
  m_kRegions.push_back(region);
  return static_cast<std::uint32_t>(m_kRegions.size() - 1);
}

bool NiDataStream::IsLockRequestValid(std::uint8_t lockMask) const {
  if ((lockMask & LOCK_READ) && !(m_ucAccess & ACCESS_CPU_READ) && !(lockMask & LOCK_TOOL_READ)) return false;
  if ((lockMask & LOCK_WRITE) && !(lockMask & LOCK_TOOL_WRITE)) {
    if (!(m_ucAccess & 0x0E)) return false;
    if (m_ucAccess & ACCESS_SEALED) return false;
  }
  return true;
}

void* NiDataStream::Lock(std::uint8_t lockMask) {
  if (!IsLockRequestValid(lockMask)) return nullptr;
  m_bLocked = true;
  return m_kData.empty() ? nullptr : m_kData.data();
}

void* NiDataStream::LockRegion(std::uint32_t regionIndex, std::uint8_t lockMask) {
  const Region* region = GetRegion(regionIndex);
  if (region == nullptr) return nullptr;
  auto* data = static_cast<std::uint8_t*>(Lock(lockMask));
  if (data == nullptr) return nullptr;
  return data + static_cast<std::size_t>(region->m_uiStartIndex) * m_uiStride;
}

void NiDataStream::Unlock(std::uint8_t) { m_bLocked = false; }
