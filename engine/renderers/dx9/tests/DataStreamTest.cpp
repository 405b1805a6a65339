// Data streams of the Direct3D 9 renderer on a recording device: which
// variant each access makes, shared dynamic buffers with NOOVERWRITE and
// DISCARD, index formats, local copies and CPU locks.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/renderers/dx9/NiDX9CountedDataStream.h"
#include "engine/renderers/dx9/NiDX9CriticalSectionDataStream.h"
#include "engine/renderers/dx9/NiDX9InterlockedDataStream.h"
#include "engine/renderers/dx9/tests/DX9TestSupport.h"

namespace {

class DX9DataStreams : public ::testing::Test {
 protected:
  void SetUp() override {
    dx9test::InstallRecording();
    m_spRenderer = dx9test::Create(dx9test::CreateValues{});
    ASSERT_NE(m_spRenderer, nullptr);
    m_pkDevice = dx9test::DeviceOf(m_spRenderer);
  }
  void TearDown() override {
    m_spRenderer = nullptr;
    NiDX9Renderer::LibraryShutdown();
  }
  static NiDX9DataStream* Make(std::uint32_t format, std::uint32_t count, std::uint8_t access,
                               std::uint32_t usage) {
    return NiDynamicCast<NiDX9DataStream>(
        NiDataStream::CreateDataStream(format, count, access, usage, nullptr, true));
  }
  void NextFrame() {
    m_spRenderer->BeginFrame();
    m_spRenderer->EndFrame();
    m_spRenderer->DisplayFrame();
  }

  NiDX9RendererPtr m_spRenderer;
  NiDX9RecordingDevice* m_pkDevice = nullptr;
};

TEST_F(DX9DataStreams, TheFactoryChoosesTheLockPolicyByAccess) {
  struct Case {
    std::uint8_t access;
    const NiTypeRecord* kind;
  };
  const Case cases[] = {
      {NiDataStream::ACCESS_CPU_WRITE_STATIC | NiDataStream::ACCESS_GPU_READ,
       &NiDX9CountedDataStream::ms_kTypeRecord},
      {NiDataStream::ACCESS_CPU_WRITE_MUTABLE | NiDataStream::ACCESS_GPU_READ,
       &NiDX9CriticalSectionDataStream::ms_kTypeRecord},
      {NiDataStream::ACCESS_CPU_WRITE_VOLATILE | NiDataStream::ACCESS_GPU_READ,
       &NiDX9InterlockedDataStream::ms_kTypeRecord},
  };
  for (const Case& c : cases) {
    NiDataStreamPtr stream = NiDataStream::CreateDataStream(NiDataStream::F_FLOAT32_3, 4, c.access,
                                                            NiDataStream::USAGE_VERTEX, nullptr, true);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetTypeRecord(), c.kind) << int(c.access);
  }
}

TEST_F(DX9DataStreams, DynamicStreamsShareOneBufferWithinAFrame) {
  const std::uint8_t access = NiDataStream::ACCESS_CPU_WRITE_VOLATILE | NiDataStream::ACCESS_GPU_READ;
  NiPointer<NiDX9DataStream> a = Make(NiDataStream::F_FLOAT32_3, 100, access, NiDataStream::USAGE_VERTEX);
  NiPointer<NiDX9DataStream> b = Make(NiDataStream::F_FLOAT32_3, 200, access, NiDataStream::USAGE_VERTEX);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(m_spRenderer->GetVolatileStreamCount(), 2u);
  NextFrame();
  m_pkDevice->ResetCallCounts();
  a->UpdateGPU(false);
  EXPECT_EQ(m_pkDevice->GetLastLockFlags(), dx9::LOCK_DISCARD);
  b->UpdateGPU(false);
  EXPECT_EQ(m_pkDevice->GetLastLockFlags(), dx9::LOCK_NOOVERWRITE);
  EXPECT_EQ(a->GetVertexBuffer(), b->GetVertexBuffer());
  EXPECT_EQ(m_pkDevice->GetCallCount(NiDX9RecordingDevice::CALL_CREATE_BUFFER), 1u);
  EXPECT_EQ(a->GetBufferOffset(), 0u);
  EXPECT_EQ(b->GetBufferOffset(), 1200u);
  EXPECT_EQ(a->GetD3DUsage(), dx9::USAGE_WRITEONLY | dx9::USAGE_DYNAMIC);
  NextFrame();
  a->UpdateGPU(false);
  EXPECT_EQ(m_pkDevice->GetLastLockFlags(), dx9::LOCK_DISCARD);
  EXPECT_EQ(a->GetBufferOffset(), 0u);
  // The bytes went in at the stream's offset.
  float* values = static_cast<float*>(b->Lock(NiDataStream::LOCK_WRITE));
  ASSERT_NE(values, nullptr);
  values[0] = 4.5f;
  b->Unlock(NiDataStream::LOCK_WRITE);
  b->UpdateGPU(false);
  const std::vector<std::uint8_t>* bytes = m_pkDevice->GetBytes(b->GetVertexBuffer());
  ASSERT_NE(bytes, nullptr);
  float first = 0.0f;
  std::memcpy(&first, bytes->data() + b->GetBufferOffset(), sizeof(first));
  EXPECT_FLOAT_EQ(first, 4.5f);
  a = nullptr;
  b = nullptr;
  EXPECT_EQ(m_spRenderer->GetVolatileStreamCount(), 0u);
  EXPECT_TRUE(m_spRenderer->GetSharedBuffers(false).empty());
}

TEST_F(DX9DataStreams, LargeDynamicStreamsAndStaticStreamsHaveTheirOwnBuffers) {
  const std::uint8_t dynamic = NiDataStream::ACCESS_CPU_WRITE_VOLATILE | NiDataStream::ACCESS_GPU_READ;
  NiPointer<NiDX9DataStream> large = Make(NiDataStream::F_FLOAT32_4, NiDX9DataStream::kSharedBufferSize / 16,
                                          dynamic, NiDataStream::USAGE_VERTEX);
  ASSERT_TRUE(large->AllocateGPU());
  EXPECT_TRUE(m_spRenderer->GetSharedBuffers(false).empty());
  EXPECT_EQ(large->GetRecord()->m_uiCapacity, NiDX9DataStream::kSharedBufferSize);

  const std::uint8_t readable =
      NiDataStream::ACCESS_CPU_WRITE_STATIC | NiDataStream::ACCESS_CPU_READ | NiDataStream::ACCESS_GPU_READ;
  NiPointer<NiDX9DataStream> kept = Make(NiDataStream::F_FLOAT32_3, 10, readable, NiDataStream::USAGE_VERTEX);
  kept->UpdateGPU(true);
  EXPECT_TRUE(kept->HasLocalCopy());
  EXPECT_EQ(kept->GetD3DUsage(), dx9::USAGE_WRITEONLY);
  const std::uint8_t writeOnly = NiDataStream::ACCESS_CPU_WRITE_STATIC | NiDataStream::ACCESS_GPU_READ;
  NiPointer<NiDX9DataStream> dropped =
      Make(NiDataStream::F_FLOAT32_3, 10, writeOnly, NiDataStream::USAGE_VERTEX);
  dropped->UpdateGPU(true);
  EXPECT_FALSE(dropped->HasLocalCopy());
  EXPECT_NE(dropped->GetVertexBuffer(), kept->GetVertexBuffer());
  EXPECT_FALSE(dropped->IsDirty());
}

TEST_F(DX9DataStreams, IndexBuffersNeedTwoOrFourByteIndices) {
  const std::uint8_t access = NiDataStream::ACCESS_CPU_WRITE_STATIC | NiDataStream::ACCESS_GPU_READ;
  NiPointer<NiDX9DataStream> sixteen =
      Make(NiDataStream::F_UINT16_1, 6, access, NiDataStream::USAGE_VERTEX_INDEX);
  NiPointer<NiDX9DataStream> thirtyTwo =
      Make(NiDataStream::F_UINT32_1, 6, access, NiDataStream::USAGE_VERTEX_INDEX);
  NiPointer<NiDX9DataStream> floats =
      Make(NiDataStream::F_NORMUINT8_4, 6, access, NiDataStream::USAGE_VERTEX_INDEX);
  EXPECT_TRUE(sixteen->AllocateGPU());
  EXPECT_TRUE(thirtyTwo->AllocateGPU());
  EXPECT_FALSE(floats->AllocateGPU());
  EXPECT_NE(sixteen->GetIndexBuffer(), nullptr);
  EXPECT_EQ(sixteen->GetVertexBuffer(), nullptr);
  EXPECT_EQ(floats->GetIndexBuffer(), nullptr);
}

TEST_F(DX9DataStreams, PlainReadsWithoutALocalCopy) {
  struct Case {
    std::uint8_t access;
    bool mapped;
  };
  const Case cases[] = {
      {NiDataStream::ACCESS_CPU_WRITE_STATIC | NiDataStream::ACCESS_CPU_READ | NiDataStream::ACCESS_GPU_READ,
       false},
      {NiDataStream::ACCESS_CPU_WRITE_MUTABLE | NiDataStream::ACCESS_CPU_READ | NiDataStream::ACCESS_GPU_READ,
       false},
  };
  for (const Case& c : cases) {
    NiPointer<NiDX9DataStream> stream =
        Make(NiDataStream::F_FLOAT32_3, 8, c.access, NiDataStream::USAGE_VERTEX);
    ASSERT_NE(stream, nullptr) << int(c.access);
    ASSERT_TRUE(stream->AllocateGPU());
    stream->ReleaseAll();
    ASSERT_TRUE(stream->AllocateGPU());
    ASSERT_FALSE(stream->HasLocalCopy());
    void* data = stream->Lock(NiDataStream::LOCK_READ);
    EXPECT_EQ(data != nullptr, c.mapped) << int(c.access);
    if (data != nullptr) stream->Unlock(NiDataStream::LOCK_READ);
    // A tool read always reaches the buffer.
    void* tool = stream->Lock(NiDataStream::LOCK_READ | NiDataStream::LOCK_TOOL_READ);
    EXPECT_NE(tool, nullptr);
    EXPECT_EQ(m_pkDevice->GetLastLockFlags(), dx9::LOCK_READONLY);
    stream->Unlock(NiDataStream::LOCK_READ | NiDataStream::LOCK_TOOL_READ);
    EXPECT_FALSE(stream->IsLocked());
    // A tool write locks the buffer for writing.
    void* written = stream->Lock(NiDataStream::LOCK_TOOL_WRITE);
    EXPECT_NE(written, nullptr);
    EXPECT_EQ(m_pkDevice->GetLastLockFlags() & dx9::LOCK_READONLY, 0u);
    stream->Unlock(NiDataStream::LOCK_TOOL_WRITE);
  }
  // The interlocked variant maps the buffer itself for a plain read.
  struct Open : NiDX9InterlockedDataStream {
    using NiDX9InterlockedDataStream::LockImpl;
    using NiDX9InterlockedDataStream::NiDX9InterlockedDataStream;
    using NiDX9InterlockedDataStream::UnlockImpl;
  };
  NiDataStream::ElementSet elements;
  elements.AddElement(NiDataStream::F_FLOAT32_3);
  NiPointer<Open> open =
      new Open(elements, 8, NiDataStream::ACCESS_CPU_WRITE_VOLATILE | NiDataStream::ACCESS_GPU_READ,
               NiDataStream::USAGE_VERTEX);
  ASSERT_TRUE(open->AllocateGPU());
  open->ReleaseAll();
  ASSERT_TRUE(open->AllocateGPU());
  EXPECT_NE(open->LockImpl(NiDataStream::LOCK_READ), nullptr);
  EXPECT_EQ(m_pkDevice->GetLastLockFlags(), dx9::LOCK_READONLY);
  open->UnlockImpl(NiDataStream::LOCK_READ);
  EXPECT_EQ(open->GetRecord()->m_uiLocks, 0u);
}

TEST_F(DX9DataStreams, ReadingASharedBufferNeitherDiscardsNorMovesTheStream) {
  const std::uint8_t access = NiDataStream::ACCESS_CPU_WRITE_VOLATILE | NiDataStream::ACCESS_GPU_READ;
  NiPointer<NiDX9DataStream> a = Make(NiDataStream::F_FLOAT32_4, 64, access, NiDataStream::USAGE_VERTEX);
  NiPointer<NiDX9DataStream> b = Make(NiDataStream::F_FLOAT32_4, 64, access, NiDataStream::USAGE_VERTEX);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(a->AllocateGPU());
  ASSERT_TRUE(b->AllocateGPU());
  ASSERT_EQ(a->GetRecord(), b->GetRecord());
  NextFrame();
  ASSERT_NE(a->LockGPU(), nullptr);
  a->UnlockGPU();
  std::uint8_t* written = b->LockGPU();
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(m_pkDevice->GetLastLockFlags(), dx9::LOCK_NOOVERWRITE);
  written[0] = 0x5A;
  b->UnlockGPU();
  const std::uint32_t offset = b->GetBufferOffset();
  const std::uint32_t cursor = b->GetRecord()->m_uiCursor;

  // Read back in the next frame: READONLY, at the same place.
  NextFrame();
  const std::uint8_t* read = b->LockGPU(true);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(m_pkDevice->GetLastLockFlags(), dx9::LOCK_READONLY);
  EXPECT_EQ(read[0], 0x5A);
  EXPECT_EQ(b->GetBufferOffset(), offset);
  EXPECT_EQ(b->GetRecord()->m_uiCursor, cursor);
  b->UnlockGPU();
  // The first write of that frame still discards.
  ASSERT_NE(a->LockGPU(), nullptr);
  EXPECT_EQ(m_pkDevice->GetLastLockFlags(), dx9::LOCK_DISCARD);
  a->UnlockGPU();
}

}  // namespace
