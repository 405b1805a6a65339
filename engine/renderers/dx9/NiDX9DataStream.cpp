#include "engine/renderers/dx9/NiDX9DataStream.h"

#include <algorithm>
#include <cstring>

#include "engine/mesh/NiDataStreamFormatInfo.h"
#include "engine/renderers/dx9/NiDX9Renderer.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiDX9DataStream, NiDataStream);

namespace {
constexpr std::uint32_t kTags[4] = {0x40050000u, 0x40060000u, 0, 0x40000000u};
}  // namespace

NiDX9DataStream::NiDX9DataStream(const ElementSet& elements, std::uint32_t count, std::uint8_t access,
                                 std::uint32_t usage)
    : NiDataStream(elements, count, access, usage) {
  SetAccessMask(usage <= USAGE_VERTEX ? static_cast<std::uint8_t>(access | ACCESS_GPU_READ)
                                      : static_cast<std::uint8_t>(access & ~ACCESS_GPU_READ));
}

NiDX9DataStream::NiDX9DataStream(std::uint8_t access, std::uint32_t usage) : NiDataStream(access, usage) {
  SetAccessMask(usage <= USAGE_VERTEX ? static_cast<std::uint8_t>(access | ACCESS_GPU_READ)
                                      : static_cast<std::uint8_t>(access & ~ACCESS_GPU_READ));
}

NiDX9DataStream::~NiDX9DataStream() { ReleaseAll(); }

NiDX9Renderer* NiDX9DataStream::ActiveRenderer() {
  NiRenderer* renderer = NiRenderer::GetRenderer();
  return renderer != nullptr && renderer->GetRendererID() == NiRenderer::RENDERER_DX9
             ? static_cast<NiDX9Renderer*>(renderer)
             : nullptr;
}

std::uint32_t NiDX9DataStream::GetEffectiveUsage() const {
  return (GetAccessMask() & ACCESS_GPU_READ) ? GetUsage() : USAGE_USER;
}

void NiDX9DataStream::FreeLocal() {
  NiRawFree(m_pucLocal);
  m_pucLocal = nullptr;
}

void NiDX9DataStream::Allocate() {
  if (m_pkRecord != nullptr) return;
  const std::uint32_t usage = GetEffectiveUsage();
  if (usage != USAGE_SHADERCONSTANT && m_pucLocal == nullptr) {
    m_pucLocal = static_cast<std::uint8_t*>(NiRawAlloc(std::max(1u, GetSize()), kTags[usage & 3]));
  }
  if ((GetAccessMask() & ACCESS_CPU_WRITE_VOLATILE) && usage <= USAGE_VERTEX && !m_bInVolatileList) {
    if (NiDX9Renderer* renderer = ActiveRenderer()) {
      renderer->AddVolatileStream(this);
      m_bInVolatileList = true;
    }
  }
}

NiDX9BufferRecord* NiDX9DataStream::ObtainRecord(NiDX9Renderer& renderer) {
  const std::uint32_t size = GetSize();
  if ((m_uiD3DUsage & dx9::USAGE_DYNAMIC) && GetUsage() <= USAGE_VERTEX) {
    auto& map = renderer.GetSharedBuffers(GetUsage() == USAGE_VERTEX_INDEX);
    const std::uint32_t stride = GetStride();
    auto found = map.find(stride);
    if (found != map.end()) {
      NiDX9BufferRecord* record = found->second;
      if (record->m_uiFree < size && size < kSharedBufferSize) {
        map.erase(found);
      } else if (record->m_uiFree >= size) {
        record->m_bShared = true;
        ++record->m_uiUsers;
        record->m_uiFree -= size;
        return record;
      }
    }
    auto* record = new NiDX9BufferRecord;
    record->m_uiCapacity = size < kSharedBufferSize ? kSharedBufferSize : size;
    record->m_uiFree = record->m_uiCapacity - size;
    if (size < kSharedBufferSize) map[stride] = record;
    return record;
  }
  auto* record = new NiDX9BufferRecord;
  record->m_uiCapacity = size;
  m_uiOffset = 0;
  return record;
}

bool NiDX9DataStream::AllocateGPU() {
  NiDX9Renderer* renderer = ActiveRenderer();
  if (renderer == nullptr || renderer->GetDevice() == nullptr) return false;
  if (m_pkRecord != nullptr) return true;
  const bool isVolatile = (GetAccessMask() & ACCESS_CPU_WRITE_VOLATILE) != 0;
  m_uiD3DUsage = isVolatile ? dx9::USAGE_WRITEONLY | dx9::USAGE_DYNAMIC : dx9::USAGE_WRITEONLY;
  const std::uint32_t pool = isVolatile ? dx9::POOL_DEFAULT : dx9::POOL_MANAGED;
  std::uint32_t format = 0;
  if (GetUsage() == USAGE_VERTEX_INDEX) {
    const std::uint32_t componentSize =
        GetElementDescCount() > 0 ? NiDataStreamFormatInfo::GetComponentSize(GetElementDescAt(0)->m_uiFormat)
                                  : 0;
    if (componentSize == 2) {
      format = dx9::FMT_INDEX16;
    } else if (componentSize == 4) {
      format = dx9::FMT_INDEX32;
    } else {
      return false;
    }
  } else if (GetUsage() != USAGE_VERTEX) {
    return false;
  }
  std::lock_guard<std::recursive_mutex> guard(renderer->GetBufferLock());
  NiDX9BufferRecord* record = ObtainRecord(*renderer);
  if (record->m_pkBuffer == nullptr) {
    NiDX9Device& device = *renderer->GetDevice();
    const std::int32_t result =
        GetUsage() == USAGE_VERTEX
            ? device.CreateVertexBuffer(record->m_uiCapacity, m_uiD3DUsage, 0, pool, record->m_pkBuffer)
            : device.CreateIndexBuffer(record->m_uiCapacity, m_uiD3DUsage, format, pool, record->m_pkBuffer);
    if (dx9::Failed(result) || record->m_pkBuffer == nullptr) {
      auto& map = renderer->GetSharedBuffers(GetUsage() == USAGE_VERTEX_INDEX);
      auto found = map.find(GetStride());
      if (found != map.end() && found->second == record) map.erase(found);
      if (--record->m_uiUsers == 0) delete record;
      return false;
    }
  }
  m_pkRecord = record;
  return true;
}

std::uint8_t* NiDX9DataStream::LockGPU(bool readOnly) {
  NiDX9Renderer* renderer = ActiveRenderer();
  if (m_pkRecord == nullptr || renderer == nullptr || renderer->GetDevice() == nullptr) return nullptr;
  NiDX9BufferRecord& record = *m_pkRecord;
  const std::uint32_t frame = renderer->GetFrameNumber();
  const bool newFrame = frame != record.m_uiFrame;
  // Reading does not start the buffer's frame: the next write still does.
  if (!readOnly) record.m_uiFrame = frame;
  const std::uint32_t size = GetSize();
  if (record.m_uiLocks > 0) {
    ++record.m_uiLocks;
    if (record.m_bShared && !readOnly) {
      if (record.m_uiCursor + size > record.m_uiCapacity) {
        record.m_uiCursor = size;
        m_uiOffset = 0;
      } else {
        m_uiOffset = record.m_uiCursor;
        record.m_uiCursor += size;
      }
    }
    return record.m_pucLocked + m_uiOffset;
  }
  NiDX9Device& device = *renderer->GetDevice();
  void* data = nullptr;
  std::uint32_t flags = 0;
  const bool dynamic = (m_uiD3DUsage & dx9::USAGE_DYNAMIC) != 0;
  if (readOnly) {
    flags = dx9::LOCK_READONLY;
    const std::int32_t result = GetUsage() == USAGE_VERTEX
                                    ? device.LockVertexBuffer(record.m_pkBuffer, flags, data)
                                    : device.LockIndexBuffer(record.m_pkBuffer, flags, data);
    if (dx9::Failed(result)) return nullptr;
  } else if (GetUsage() == USAGE_VERTEX) {
    if (dynamic) {
      if (record.m_bShared && !newFrame && record.m_uiCursor != 0 &&
          record.m_uiCursor + size <= record.m_uiCapacity) {
        m_uiOffset = record.m_uiCursor;
        record.m_uiCursor += size;
        flags = dx9::LOCK_NOOVERWRITE;
      } else {
        record.m_uiCursor = size;
        m_uiOffset = 0;
        flags = dx9::LOCK_DISCARD;
      }
    }
    if (dx9::Failed(device.LockVertexBuffer(record.m_pkBuffer, flags, data))) return nullptr;
  } else {
    flags = dynamic ? dx9::LOCK_DISCARD : 0u;
    if (dx9::Failed(device.LockIndexBuffer(record.m_pkBuffer, flags, data))) return nullptr;
  }
  ++record.m_uiLocks;
  record.m_pucLocked = static_cast<std::uint8_t*>(data);
  return record.m_pucLocked + m_uiOffset;
}

void NiDX9DataStream::UnlockGPU() {
  NiDX9Renderer* renderer = ActiveRenderer();
  if (m_pkRecord == nullptr) return;
  NiDX9BufferRecord& record = *m_pkRecord;
  if (record.m_uiLocks < 2 && GetEffectiveUsage() <= USAGE_VERTEX && renderer != nullptr &&
      renderer->GetDevice() != nullptr) {
    if (GetUsage() == USAGE_VERTEX) {
      renderer->GetDevice()->UnlockVertexBuffer(record.m_pkBuffer);
    } else {
      renderer->GetDevice()->UnlockIndexBuffer(record.m_pkBuffer);
    }
    record.m_pucLocked = nullptr;
  }
  if (record.m_uiLocks > 0) --record.m_uiLocks;
}

void NiDX9DataStream::ReleaseGPU() {
  if (m_pkRecord == nullptr) return;
  NiDX9Renderer* renderer = ActiveRenderer();
  NiDX9BufferRecord* record = m_pkRecord;
  m_pkRecord = nullptr;
  if (--record->m_uiUsers == 0) {
    if (renderer != nullptr) {
      std::lock_guard<std::recursive_mutex> guard(renderer->GetBufferLock());
      if (renderer->GetDevice() != nullptr) renderer->GetDevice()->Release(record->m_pkBuffer);
      auto& map = renderer->GetSharedBuffers(GetUsage() == USAGE_VERTEX_INDEX);
      auto found = map.find(GetStride());
      if (found != map.end() && found->second == record) map.erase(found);
    }
    delete record;
  } else if (record->m_bShared) {
    record->m_uiFree += GetSize();
  }
}

void NiDX9DataStream::UpdateGPU(bool releaseLocal) {
  const bool isVolatile = (GetAccessMask() & ACCESS_CPU_WRITE_VOLATILE) != 0;
  if ((m_bDirty || isVolatile) && m_pucLocal != nullptr) {
    if (m_pkRecord == nullptr) AllocateGPU();
    if (std::uint8_t* target = LockGPU()) {
      std::memcpy(target, m_pucLocal, GetSize());
      UnlockGPU();
      m_bDirty = false;
    }
  }
  const std::uint8_t access = GetAccessMask();
  if (releaseLocal && !(access & ACCESS_CPU_READ) && (access & ACCESS_CPU_WRITE_STATIC) &&
      m_pkRecord != nullptr)
    FreeLocal();
}

void NiDX9DataStream::RecreateAfterReset() {
  ReleaseGPU();
  AllocateGPU();
  if (!(GetAccessMask() & ACCESS_CPU_WRITE_VOLATILE) && m_pucLocal != nullptr) {
    if (std::uint8_t* target = LockGPU()) {
      std::memcpy(target, m_pucLocal, GetSize());
      UnlockGPU();
    }
  }
}

void NiDX9DataStream::ReleaseAll() {
  const std::uint32_t usage = GetEffectiveUsage();
  if (m_bInVolatileList) {
    if (NiDX9Renderer* renderer = ActiveRenderer()) renderer->RemoveVolatileStream(this);
    m_bInVolatileList = false;
  }
  if (usage <= USAGE_VERTEX) ReleaseGPU();
  FreeLocal();
}

void NiDX9DataStream::Resize(std::uint32_t size) {
  ReleaseAll();
  SetSize(size);
  Allocate();
}

NiDX9Handle NiDX9DataStream::GetVertexBuffer() const {
  return GetEffectiveUsage() == USAGE_VERTEX && m_pkRecord != nullptr ? m_pkRecord->m_pkBuffer : nullptr;
}

NiDX9Handle NiDX9DataStream::GetIndexBuffer() const {
  return (GetAccessMask() & ACCESS_GPU_READ) && GetUsage() == USAGE_VERTEX_INDEX && m_pkRecord != nullptr
             ? m_pkRecord->m_pkBuffer
             : nullptr;
}

std::uint32_t NiDX9DataStream::ModeOf(std::uint8_t lockMask) {
  std::uint32_t mode = 0;
  if (lockMask & LOCK_READ) mode |= MAP_READ;
  if (lockMask & LOCK_WRITE) mode |= MAP_WRITE;
  if (lockMask & LOCK_TOOL_READ) mode |= MAP_TOOL_READ;
  if (lockMask & LOCK_TOOL_WRITE) mode |= MAP_TOOL_WRITE;
  return mode;
}

void* NiDX9DataStream::MapForCPU(std::uint32_t mode, bool anyMode) {
  const std::uint32_t usage = GetEffectiveUsage();
  void* result = nullptr;
  if (usage <= USAGE_VERTEX || usage == USAGE_USER) {
    if (m_pucLocal != nullptr) {
      result = m_pucLocal;
    } else if ((anyMode || (mode & (MAP_TOOL_READ | MAP_TOOL_WRITE))) && usage <= USAGE_VERTEX &&
               m_pkRecord != nullptr) {
      result = LockGPU((mode & (MAP_WRITE | MAP_TOOL_WRITE)) == 0);
    }
  }
  SetLocked(result != nullptr);
  return result;
}

void NiDX9DataStream::AfterUnlock(std::uint32_t mode) {
  if (GetEffectiveUsage() > USAGE_VERTEX) return;
  if (m_pucLocal != nullptr) {
    if (mode & (MAP_WRITE | MAP_TOOL_WRITE)) m_bDirty = true;
  } else if (mode & (MAP_TOOL_READ | MAP_TOOL_WRITE)) {
    UnlockGPU();
  }
}
