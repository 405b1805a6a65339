#pragma once
// The Direct3D 9 form of the engine's data stream: vertex or index data
// in a system-memory copy, in a Direct3D buffer, or both. Static streams
// get a managed buffer of their own; volatile (dynamic) streams under
// 1 MiB share one default-pool buffer per stride, handed out with
// NOOVERWRITE within a frame and DISCARDed at the first lock of the next.
// The two lock operations belong to the three lock-policy variants.
#include <cstdint>

#include "engine/mesh/NiDataStream.h"
#include "engine/renderers/dx9/NiDX9Device.h"

class NiDX9Renderer;

// A Direct3D buffer and its cursor, shared by the dynamic streams of one
// stride or owned by one stream.
struct NiDX9BufferRecord {
  std::uint32_t m_uiCursor = 0;
  std::uint32_t m_uiCapacity = 0;
  std::uint32_t m_uiFree = 0;
  std::uint32_t m_uiFrame = 0;
  std::uint8_t* m_pucLocked = nullptr;
  NiDX9Handle m_pkBuffer = nullptr;
  bool m_bShared = false;
  std::uint32_t m_uiUsers = 1;
  std::uint32_t m_uiLocks = 0;
};

class NiDX9DataStream : public NiDataStream {
  NiDeclareType

      public : static constexpr std::uint32_t kSharedBufferSize = 0x100000;
  // Lock modes of the CPU mapping.
  static constexpr std::uint32_t MAP_READ = 1;
  static constexpr std::uint32_t MAP_WRITE = 2;
  static constexpr std::uint32_t MAP_TOOL_READ = 4;
  static constexpr std::uint32_t MAP_TOOL_WRITE = 8;

  ~NiDX9DataStream() override;

  // The usage when the GPU reads the stream, else 3.
  std::uint32_t GetEffectiveUsage() const;
  void Resize(std::uint32_t size) override;
  void Allocate() override;

  // Direct3D side.
  bool AllocateGPU();
  // This stream's bytes in the locked buffer, or null. A read-only lock
  // locks with READONLY and leaves the stream where it is in a shared
  // buffer (no DISCARD, no new place).
  std::uint8_t* LockGPU(bool readOnly = false);
  void UnlockGPU();
  void ReleaseGPU();
  // Uploads a dirty (or volatile) local copy; with `releaseLocal` a
  // write-once stream without CPU read drops its local copy afterwards.
  void UpdateGPU(bool releaseLocal);
  void RecreateAfterReset();
  void ReleaseAll();

  NiDX9Handle GetVertexBuffer() const;
  NiDX9Handle GetIndexBuffer() const;
  std::uint32_t GetBufferOffset() const { return m_uiOffset; }
  std::uint32_t GetD3DUsage() const { return m_uiD3DUsage; }
  bool HasLocalCopy() const { return m_pucLocal != nullptr; }
  bool IsDirty() const { return m_bDirty; }
  const NiDX9BufferRecord* GetRecord() const { return m_pkRecord; }

 protected:
  NiDX9DataStream(const ElementSet& elements, std::uint32_t count, std::uint8_t access, std::uint32_t usage);
  NiDX9DataStream(std::uint8_t access, std::uint32_t usage);
  // The CPU mapping of a lock mode; null when not possible. Without a
  // local copy only a tool mode (or `anyMode`) locks the Direct3D buffer.
  void* MapForCPU(std::uint32_t mode, bool anyMode = false);
  // What every unlock does for index and vertex data.
  void AfterUnlock(std::uint32_t mode);
  static std::uint32_t ModeOf(std::uint8_t lockMask);

 private:
  static NiDX9Renderer* ActiveRenderer();
  NiDX9BufferRecord* ObtainRecord(NiDX9Renderer& renderer);
  void FreeLocal();

  NiDX9BufferRecord* m_pkRecord = nullptr;
  std::uint8_t* m_pucLocal = nullptr;
  std::uint32_t m_uiD3DUsage = 0;
  std::uint32_t m_uiOffset = 0;
  bool m_bDirty = true;
  bool m_bInVolatileList = false;
};
