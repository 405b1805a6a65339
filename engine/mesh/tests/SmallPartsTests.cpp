// The debug names of primitive types and sync points, and the
// processor-side data stream's access grant, locks and resizing.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/mesh/NiSyncArgs.h"
#include "engine/mesh/NiToolDataStream.h"

TEST(Names, SyncPointsByTheirLowSixteenBits) {
  struct Case {
    std::uint32_t m_uiCode;
    const char* m_pcName;
  };
  const Case cases[] = {{0x8000, "SyncAny"},
                        {0x8010, "SyncUpdate"},
                        {0x8020, "SyncPostUpdate"},
                        {0x8030, "SyncVisible"},
                        {0x8040, "SyncRender"},
                        {0x8050, "SyncPhysicsSimulate"},
                        {0x8060, "SyncPhysicsCompleted"},
                        {0x8070, "SyncReflections"},
                        {0x18040, "SyncRender"},
                        {0x8008, "SyncPointUnknown"},
                        {0x8080, "SyncPointUnknown"},
                        {0, "SyncPointUnknown"}};
  for (const Case& c : cases) EXPECT_STREQ(NiSyncPointName(c.m_uiCode), c.m_pcName) << std::hex << c.m_uiCode;
}

TEST(Names, PrimitiveTypes) {
  const char* names[] = {"PRIMITIVE_TRIANGLES",  "PRIMITIVE_TRISTRIPS", "PRIMITIVE_LINES",
                         "PRIMITIVE_LINESTRIPS", "PRIMITIVE_QUADS",     "PRIMITIVE_POINTS"};
  for (std::uint32_t i = 0; i < 6; ++i) EXPECT_STREQ(NiPrimitiveTypeName(i), names[i]);
  EXPECT_STREQ(NiPrimitiveTypeName(6), "");
  EXPECT_STREQ(NiPrimitiveTypeName(static_cast<std::uint32_t>(-1)), "");
}

TEST(ToolDataStream, GrantLocksAndResize) {
  struct Case {
    std::uint8_t m_ucBefore, m_ucAfter;
  };
  const Case cases[] = {{8 | 16, 1 | 4 | 16}, {2 | 16, 1 | 2 | 16}, {4, 1 | 4}, {1, 1}};
  for (const Case& c : cases) {
    NiPointer<NiToolDataStream> stream = new NiToolDataStream(c.m_ucBefore, 1);
    stream->GrantCPUReadWrite();
    EXPECT_EQ(stream->GetAccessMask(), c.m_ucAfter) << int(c.m_ucBefore);
  }
  NiDataStream::ElementSet elements;
  elements.AddElement(NiDataStream::F_FLOAT32_1);
  NiPointer<NiToolDataStream> stream = new NiToolDataStream(elements, 4, 0x10, 1);
  // Every lock is granted, whatever the access mask.
  auto* data = static_cast<float*>(stream->Lock(NiDataStream::LOCK_WRITE));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(data) % 128, 0u);
  data[3] = 7.0f;
  stream->Unlock(NiDataStream::LOCK_WRITE);
  ASSERT_NE(stream->Lock(NiDataStream::LOCK_READ), nullptr);
  stream->Resize(32);
  EXPECT_EQ(stream->GetSize(), 32u);
  EXPECT_EQ(static_cast<float*>(stream->Lock(NiDataStream::LOCK_READ))[3], 7.0f);
  stream->Resize(0);
  EXPECT_EQ(stream->Lock(NiDataStream::LOCK_READ), nullptr);
}
