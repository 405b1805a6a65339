// Element formats, access and lock rules, clone modes, the stored class
// name and the scene-file record of data streams.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "MeshTestSupport.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/mesh/NiDataStream.h"
#include "engine/mesh/NiDataStreamFormatInfo.h"
#include "engine/mesh/NiFloat16.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/mesh/NiToolDataStream.h"

using meshtest::StreamFile;
using meshtest::StreamRecord;
using FI = NiDataStreamFormatInfo;

namespace {

using meshtest::CheckedStream;

TEST(DataStreamFormats, MakeFormatBuildsTheWordOrZero) {
  struct Case {
    std::uint32_t type, count;
    bool normalized;
    std::uint32_t word;
  } cases[] = {
      {8, 3, false, 0x30437}, {2, 4, true, 0x40110}, {7, 5, false, 0},      {4, 1, false, 0x10215},
      {6, 1, false, 0x10425}, {8, 2, true, 0x20436}, {0, 1, false, 0},      {9, 1, false, 0},
      {7, 3, true, 0x30233},  {1, 1, true, 0x10109}, {2, 1, true, 0x1010D}, {5, 4, false, 0x40424},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FI::MakeFormat(c.type, c.count, c.normalized), c.word) << c.type << " " << c.count;
  }
}

TEST(DataStreamFormats, PackedAndBgraRowsAnswerTheirSizes) {
  EXPECT_EQ(FI::GetFormatSize(NiDataStream::F_NORMINT_11_11_10), 4u);
  EXPECT_EQ(FI::GetComponentCount(NiDataStream::F_NORMINT_11_11_10), 1u);
  EXPECT_EQ(FI::GetPackedFieldCount(NiDataStream::F_NORMINT_11_11_10), 3u);
  EXPECT_EQ(FI::GetPackedFieldBits(NiDataStream::F_NORMINT_11_11_10, 2), 10u);
  EXPECT_TRUE(FI::IsPacked(NiDataStream::F_NORMINT_11_11_10));
  EXPECT_EQ(FI::GetComponentType(NiDataStream::F_NORMINT_11_11_10), FI::T_UINT32);
  EXPECT_EQ(FI::GetFormatSize(NiDataStream::F_NORMUINT8_4_BGRA), 4u);
  EXPECT_EQ(FI::GetComponentCount(NiDataStream::F_NORMUINT8_4_BGRA), 4u);
  EXPECT_FALSE(FI::IsPacked(NiDataStream::F_NORMUINT8_4_BGRA));
  EXPECT_TRUE(FI::IsLastFieldLiteral(FI::GetFormatOfIndex(57)));
  EXPECT_EQ(FI::GetFormatSize(0), 0u);
  EXPECT_EQ(FI::GetFormatSize(0x80000037u), 0u);  // a negative word
  EXPECT_TRUE(FI::IsNormalized(NiDataStream::F_NORMUINT8_4));
  EXPECT_FALSE(FI::IsNormalized(NiDataStream::F_FLOAT32_3));
}

TEST(DataStreamFormats, NamesFollowTheTableOrTheCustomForm) {
  char buffer[64];
  EXPECT_STREQ(FI::GetFormatName(NiDataStream::F_FLOAT32_3, buffer, sizeof(buffer)), "F_FLOAT32_3");
  EXPECT_STREQ(FI::GetFormatName(NiDataStream::F_NORMUINT8_4, buffer, sizeof(buffer)), "F_NORMUINT8_4");
  EXPECT_STREQ(FI::GetFormatName(0x1043B, buffer, sizeof(buffer)), "F_NORMINT_11_11_10");
  EXPECT_STREQ(FI::GetFormatName(0x4013C, buffer, sizeof(buffer)), "F_NORMUINT8_4_BGRA");
  EXPECT_STREQ(FI::GetFormatName(0x12345, buffer, sizeof(buffer)), "CustomFormat:12345h");
  EXPECT_STREQ(FI::GetTypeName(7), "FLOAT16");
  EXPECT_STREQ(FI::GetTypeName(12), "UNKNOWN");
  EXPECT_EQ(FI::GetTypeSize(12), 0u);
}

TEST(DataStreamRules, AccessAndUsagePairs) {
  struct Case {
    std::uint8_t access;
    std::uint32_t usage;
    bool valid;
  } cases[] = {
      {0x11, 1, true},  {0x21, 1, false}, {0x06, 1, false}, {0x02, 1, false}, {0x11, 3, false},
      {0x12, 1, true},  {0x18, 2, true},  {0x09, 1, false}, {0x30, 1, true},  {0x32, 1, false},
      {0x38, 1, false}, {0x05, 3, true},  {0x14, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NiDataStream::IsAccessRequestValid(c.access, c.usage), c.valid)
        << std::hex << int(c.access) << " usage " << c.usage;
    NiDataStreamPtr stream =
        NiDataStream::CreateDataStream(NiDataStream::F_FLOAT32_3, 2, c.access, c.usage, nullptr, true);
    EXPECT_EQ(stream != nullptr, c.valid);
  }
}

TEST(DataStreamRules, LocksFollowTheAccessMask) {
  NiPointer<CheckedStream> gpuOnly = new CheckedStream(0x12);
  EXPECT_EQ(gpuOnly->Lock(NiDataStream::LOCK_READ), nullptr);
  void* data = gpuOnly->Lock(NiDataStream::LOCK_READ | NiDataStream::LOCK_TOOL_READ);
  EXPECT_NE(data, nullptr);
  EXPECT_TRUE(gpuOnly->IsLocked());
  gpuOnly->Unlock(5);
  EXPECT_FALSE(gpuOnly->IsLocked());

  NiPointer<CheckedStream> sealed = new CheckedStream(0x12);
  EXPECT_NE(sealed->Lock(NiDataStream::LOCK_WRITE), nullptr);
  sealed->Unlock(2);
  sealed->Seal();
  EXPECT_EQ(sealed->Lock(NiDataStream::LOCK_WRITE), nullptr);
  EXPECT_NE(sealed->Lock(NiDataStream::LOCK_WRITE | NiDataStream::LOCK_TOOL_WRITE), nullptr);
  sealed->Unlock(10);

  NiPointer<CheckedStream> readOnly = new CheckedStream(0x11);
  EXPECT_EQ(readOnly->Lock(NiDataStream::LOCK_WRITE), nullptr);
}

TEST(DataStreamRules, RegionLocksRefuseAnIndexPastTheCount) {
  const float points[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  NiDataStreamPtr stream =
      NiDataStream::CreateDataStream(NiDataStream::F_FLOAT32_3, 4, 0x13, 1, points, true);
  stream->AddRegion({2, 2});
  auto* second = static_cast<float*>(stream->LockRegion(1, NiDataStream::LOCK_READ));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second[0], 6.0f);
  stream->Unlock(1);
  EXPECT_EQ(stream->LockRegion(2, NiDataStream::LOCK_READ), nullptr);
  EXPECT_EQ(stream->LockRegion(0xFFFFFFFFu, NiDataStream::LOCK_READ), nullptr);
}

TEST(DataStreamRules, MakeReadableTurnsVolatileIntoMutableAndAddsRead) {
  std::uint8_t access = 0x18;
  NiDataStream::MakeReadableCallback(&access, 1);
  EXPECT_EQ(access, 0x15);
  access = 0x12;
  NiDataStream::MakeReadableCallback(&access, 1);
  EXPECT_EQ(access, 0x13);
}

TEST(DataStreamCopies, CloneModesShareCopyOrBlank) {
  const float points[6] = {1, 2, 3, 4, 5, 6};
  struct Case {
    std::uint8_t access;
    std::uint32_t mode;
    bool shared;
    bool dataCopied;
  } cases[] = {{0x14, NiDataStream::CLONE_SHARE, true, false},
               {0x15, NiDataStream::CLONE_COPY, false, true},
               {0x18, NiDataStream::CLONE_BLANK_COPY, false, false},
               {0x12, NiDataStream::CLONE_SHARE, true, false}};
  for (const Case& c : cases) {
    NiDataStreamPtr stream =
        NiDataStream::CreateDataStream(NiDataStream::F_FLOAT32_3, 2, c.access, 1, points, true);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetCloneMode(), c.mode);
    stream->AddRegion({1, 1});
    NiObjectPtr copy = stream->Clone();
    EXPECT_EQ(copy == stream, c.shared) << int(c.access);
    auto* clone = NiDynamicCast<NiDataStream>(static_cast<NiObject*>(copy));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetRegionCount(), 2u);
    const auto* data = static_cast<const float*>(clone->Lock(5));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data[3] == 4.0f, c.shared || c.dataCopied);
    clone->Unlock(5);
  }
}

TEST(DataStreamFiles, StoredNameDropsTheSealedBit) {
  NiPointer<CheckedStream> stream = new CheckedStream(0x12);
  stream->Seal();
  ASSERT_EQ(stream->GetAccessMask(), 0x52);
  char name[64];
  ASSERT_TRUE(stream->CopyClassName(name, sizeof(name)));
  EXPECT_EQ(std::string(name), std::string("NiDataStream\x01"
                                           "1\x01"
                                           "18"));
  char tiny[8];
  EXPECT_FALSE(stream->CopyClassName(tiny, sizeof(tiny)));
}

TEST(DataStreamFiles, CreatorNeedsExactlyTwoParts) {
  const char* two[] = {"0", "17"};
  NiObjectPtr made = NiDataStream::CreateObject(two, 2);
  auto* stream = NiDynamicCast<NiDataStream>(static_cast<NiObject*>(made));
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->GetUsage(), 0u);
  EXPECT_EQ(stream->GetAccessMask(), 17);
  const char* one[] = {"1"};
  EXPECT_EQ(NiDataStream::CreateObject(one, 1), nullptr);
  const char* three[] = {"1", "17", "0"};
  EXPECT_EQ(NiDataStream::CreateObject(three, 3), nullptr);
  const char* badAccess[] = {"1", "2"};
  EXPECT_EQ(NiDataStream::CreateObject(badAccess, 2), nullptr);
}

TEST(DataStreamFiles, SavedStreamsLoadEqualWithTheirData) {
  NiDataStream::ElementSet set;
  set.AddElement(NiDataStream::F_FLOAT32_3);
  set.AddElement(NiDataStream::F_UINT16_1);
  set.AddElement(NiDataStream::F_NORMUINT8_4);
  NiDataStreamPtr stream = NiDataStream::CreateFromElementSet(set, 3, 0x13, 1);
  ASSERT_EQ(stream->GetStride(), 18u);
  auto* bytes = static_cast<std::uint8_t*>(stream->Lock(2));
  for (std::uint32_t i = 0; i < stream->GetSize(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  stream->Unlock(2);
  stream->AddRegion({0, 2});
  stream->AddRegion({1, 2});
  auto loaded = meshtest::RoundTrip({stream});
  ASSERT_EQ(loaded.size(), 1u);
  auto* back = NiDynamicCast<NiDataStream>(static_cast<NiObject*>(loaded[0]));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->IsEqualTo(stream));
  EXPECT_TRUE(stream->IsEqualTo(back));
  EXPECT_EQ(back->GetElementDescAt(2)->m_uiOffset, 14u);
  const auto* read = static_cast<const std::uint8_t*>(back->Lock(5));
  EXPECT_EQ(std::memcmp(read, bytes, stream->GetSize()), 0);
  back->Unlock(5);
}

TEST(DataStreamFiles, ARecordWithinItsBoundsLoads) {
  auto loaded = scenetools::SceneBuilder::Load(StreamFile(StreamRecord{}));
  ASSERT_EQ(loaded.size(), 1u);
  auto* stream = NiDynamicCast<NiDataStream>(static_cast<NiObject*>(loaded[0]));
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->GetCount(), 1u);
  EXPECT_EQ(stream->GetAccessMask(), 0x13);
}

TEST(DataStreamFiles, CountsThatDoNotFitTheDataAreRefused) {
  struct Case {
    const char* what;
    StreamRecord record;
  };
  std::vector<Case> cases;
  {
    StreamRecord r;
    r.m_uiSize = 13;  // not whole entries
    cases.push_back({"size not a multiple of the stride", r});
  }
  {
    StreamRecord r;
    r.m_kRegions = {0, 2};  // past the one entry
    cases.push_back({"region past the entries", r});
  }
  {
    StreamRecord r;
    r.m_kRegions = {0xFFFFFFFFu, 2};  // wraps in 32 bits
    cases.push_back({"region start that wraps", r});
  }
  {
    StreamRecord r;
    r.m_uiRegionCount = 0x40000000u;
    cases.push_back({"region count beyond the file", r});
  }
  {
    StreamRecord r;
    r.m_uiElementCount = 0x10000000u;
    cases.push_back({"element count beyond the file", r});
  }
  {
    StreamRecord r;
    r.m_kFormats = {0x12345};
    cases.push_back({"format without a size", r});
  }
  {
    StreamRecord r;
    r.m_uiSize = 0x7FFFFFF8u;
    r.m_uiDataBytes = 12;
    cases.push_back({"size beyond the file", r});
  }
  {
    StreamRecord r;
    r.m_uiCloneMode = 7;
    cases.push_back({"unknown clone mode", r});
  }
  {
    StreamRecord r;
    r.m_kFormats.assign(65, NiDataStream::F_UINT16_1);
    r.m_uiSize = 130;
    cases.push_back({"more elements than components allowed", r});
  }
  for (const Case& c : cases) {
    std::uint32_t error = 0;
    EXPECT_TRUE(scenetools::SceneBuilder::Load(StreamFile(c.record), &error).empty()) << c.what;
    EXPECT_EQ(error, NiObjectStream::ERROR_INVALID_DATA) << c.what;
  }
}

TEST(DataStreamFiles, AnInvalidStoredAccessGivesNoObject) {
  std::uint32_t error = 0;
  EXPECT_TRUE(scenetools::SceneBuilder::Load(StreamFile(StreamRecord{}, 1, 0x21), &error).empty());
  EXPECT_NE(error, 0u);
}

TEST(DataStreamCopies, CopyIntoCopiesRegionsAndData) {
  const float points[6] = {1, 2, 3, 4, 5, 6};
  NiDataStreamPtr source =
      NiDataStream::CreateDataStream(NiDataStream::F_FLOAT32_3, 2, 0x13, 1, points, true);
  NiDataStreamPtr target =
      NiDataStream::CreateDataStream(NiDataStream::F_FLOAT32_3, 2, 0x13, 1, nullptr, false);
  target->AddRegion({1, 1});
  source->CopyInto(target, true, true);
  ASSERT_EQ(target->GetRegionCount(), 1u);
  EXPECT_EQ(*target->GetRegion(0), (NiDataStream::Region{0, 2}));
  const auto* data = static_cast<const float*>(target->Lock(5));
  EXPECT_EQ(data[5], 6.0f);
  target->Unlock(5);
  NiDataStreamPtr full = source->CreateFullCopy();
  EXPECT_TRUE(full->IsEqualTo(source));
}

TEST(HalfFloats, ConversionsFollowTheBitRules) {
  EXPECT_EQ(NiFloat16::FromFloat(1.0f), 0x3C00);
  EXPECT_EQ(NiFloat16::FromFloat(-2.0f), 0xC000);
  EXPECT_EQ(NiFloat16::FromFloat(0.00005f), 0);
  EXPECT_EQ(NiFloat16::ToFloat(0), 0.0f);
  EXPECT_EQ(NiFloat16::ToFloat(0x3C00), 1.0f);
  EXPECT_FLOAT_EQ(NiFloat16::ToFloat(0x8000), -std::ldexp(1.0f, -15));
  EXPECT_EQ(NiFloat16::ToFloat(NiFloat16::AddFloat(0x3C00, 0.5f)), 1.5f);
}

}  // namespace
