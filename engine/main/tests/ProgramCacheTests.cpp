// The GPU program cache: lookups, its file (loading, saving, appending,
// outdated and foreign files, stale and duplicate entries, damaged data)
// and resource pruning.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/main/shader/NiGPUProgramCache.h"
#include "engine/system/NiPath.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace enginetest {
namespace {

class TestProgram : public NiGPUProgram {
 public:
  TestProgram(std::uint32_t id, std::vector<std::string> variables)
      : NiGPUProgram(PROGRAM_VERTEX), m_uiId(id), m_kVariables(std::move(variables)) {}
  std::uint32_t GetVariableCount() const override { return static_cast<std::uint32_t>(m_kVariables.size()); }
  const char* GetVariableName(std::uint32_t index) const override {
    return index < m_kVariables.size() ? m_kVariables[index].c_str() : nullptr;
  }
  std::uint32_t m_uiId;

 private:
  std::vector<std::string> m_kVariables;
};

// The renderer's part: its program data is the program's id.
class TestCache : public NiGPUProgramCache {
 public:
  TestCache(std::uint32_t version, bool autoAppend, const char* profile = "vs_2_0")
      : NiGPUProgramCache(version, autoAppend, false) {
    SetProfile(profile);
    SetFileName("Test_vs_2_0_DX9.cache");
  }
  const char* GetLanguage() const override { return "hlsl"; }
  const char* GetPlatform() const override { return "DX9"; }
  bool WriteProgramData(NiByteStream& file, const NiGPUProgram* program) override {
    const auto* test = static_cast<const TestProgram*>(program);
    return file.WriteValue(test != nullptr ? test->m_uiId : 0u);
  }
  bool ReadProgramData(NiByteStream& file, bool skip, NiGPUProgramPtr& program) override {
    std::uint32_t id = 0;
    if (!file.ReadValue(id)) return false;
    ++reads;
    if (!skip) program = new TestProgram(id, {"g_World", "g_Fog"});
    return true;
  }
  bool Store(const char* name, std::uint32_t id, const ResourceArray& resources) {
    return StoreProgram(NiFixedString(name), new TestProgram(id, {}), resources);
  }
  int reads = 0;
};

NiMaterialResourcePtr Resource(const char* variable, std::uint32_t count) {
  NiMaterialResourcePtr resource = new NiMaterialResource;
  resource->SetType(NiFixedString("float4"));
  resource->SetSemantic(NiFixedString("Constant"));
  resource->SetLabel(NiFixedString("label"));
  resource->SetVariable(NiFixedString(variable));
  resource->SetDefaultValue(NiFixedString("(0,0,0,0)"));
  resource->SetCount(count);
  resource->SetSource(2);
  resource->SetObjectType(3);
  resource->SetExtraData(4);
  return resource;
}

// Little-endian bytes of a cache file, built by hand.
class CacheBytes {
 public:
  CacheBytes& Raw(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    m_kBytes.insert(m_kBytes.end(), bytes, bytes + size);
    return *this;
  }
  CacheBytes& U8(std::uint8_t value) { return Raw(&value, 1); }
  CacheBytes& U32(std::uint32_t value) {
    const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                    static_cast<unsigned char>(value >> 16),
                                    static_cast<unsigned char>(value >> 24)};
    return Raw(bytes, 4);
  }
  CacheBytes& Text(const char* text) {
    const std::uint32_t length = static_cast<std::uint32_t>(std::strlen(text)) + 1;
    U32(length);
    return Raw(text, length);
  }
  CacheBytes& Header(const char* tag = "NiGPUProgram Cache File", std::uint32_t version = 7,
                     const char* profile = "vs_2_0") {
    Raw(tag, 24);
    U8(1).U32(version);
    return Text("DX9").Text("hlsl").Text(profile);
  }
  CacheBytes& Entry(std::uint32_t version, const char* name, std::uint32_t id, std::uint32_t resources = 0) {
    U32(version).Text(name).U8(0).U32(id).U32(resources);
    for (std::uint32_t i = 0; i < resources; ++i) {
      Text("float4").Text("Constant").Text("label").Text("g_World").Text("0");
      U32(1).U32(2).U32(3).U32(4);
    }
    return *this;
  }
  CacheBytes& Failed(std::uint32_t version, const char* name) { return U32(version).Text(name).U8(1); }
  const std::vector<unsigned char>& Get() const { return m_kBytes; }

 private:
  std::vector<unsigned char> m_kBytes;
};

class ProgramCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = platform::TempDirectory() + "/program_cache_" + std::to_string(platform::CurrentProcessId()) +
              "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ASSERT_TRUE(platform::MakeDirectories(folder_));
  }
  void TearDown() override {
    std::vector<platform::DirectoryEntry> entries;
    platform::ListDirectory(folder_, entries);
    for (const auto& entry : entries) platform::RemoveFile(folder_ + "/" + entry.name);
    platform::RemoveEmptyDirectory(folder_);
  }
  std::string CachePath() const { return folder_ + "/Test_vs_2_0_DX9.cache"; }
  void WriteCache(const CacheBytes& bytes) {
    ASSERT_TRUE(platform::WriteWholeFile(CachePath(), bytes.Get().data(), bytes.Get().size()));
  }
  std::vector<std::uint8_t> ReadCache() const {
    std::vector<std::uint8_t> bytes;
    platform::ReadWholeFile(CachePath(), bytes);
    return bytes;
  }
  NiPointer<TestCache> MakeCache(std::uint32_t version = 3, bool autoAppend = false,
                                 const char* profile = "vs_2_0") {
    NiPointer<TestCache> cache = new TestCache(version, autoAppend, profile);
    EXPECT_TRUE(cache->SetWorkingDirectory(folder_.c_str()));
    return cache;
  }

  std::string folder_;
};

TEST_F(ProgramCacheTest, SavedProgramsLoadBackWithTheirResources) {
  NiPointer<TestCache> cache = MakeCache();
  NiGPUProgramCache::ResourceArray resources;
  resources.Add(Resource("g_World", 4));
  resources.Add(Resource("g_Fog", 1));
  ASSERT_TRUE(cache->Store("VS_0001", 11, resources));
  cache->MarkFailed(NiFixedString("VS_Broken"));
  ASSERT_TRUE(cache->Save());

  NiPointer<TestCache> reloaded = MakeCache();
  ASSERT_TRUE(reloaded->Load());
  EXPECT_TRUE(reloaded->IsLoaded());
  NiGPUProgramCache::ResourceArray found;
  bool failed = true;
  NiGPUProgram* program = reloaded->FindProgram(NiFixedString("VS_0001"), found, failed);
  ASSERT_NE(program, nullptr);
  EXPECT_FALSE(failed);
  EXPECT_EQ(static_cast<TestProgram*>(program)->m_uiId, 11u);
  ASSERT_EQ(found.GetSize(), 2u);
  EXPECT_TRUE(found.GetAt(0)->HasSameFields(*resources.GetAt(0)));
  EXPECT_TRUE(found.GetAt(1)->HasSameFields(*resources.GetAt(1)));
  EXPECT_EQ(found.GetAt(0)->GetRefCount(), 2u);  // the cache's and the caller's

  EXPECT_EQ(reloaded->FindProgram(NiFixedString("VS_Broken"), found, failed), nullptr);
  EXPECT_TRUE(failed);
  EXPECT_EQ(reloaded->FindProgram(NiFixedString("VS_Unknown"), found, failed), nullptr);
  EXPECT_FALSE(failed);
  // Loading again reads nothing more.
  const int reads = reloaded->reads;
  EXPECT_TRUE(reloaded->Load());
  EXPECT_EQ(reloaded->reads, reads);
}

TEST_F(ProgramCacheTest, TheHeaderTagIsComparedWithoutRegardToCase) {
  WriteCache(CacheBytes().Header("NIGPUPROGRAM cache FILE").Entry(3, "VS_A", 5));
  NiPointer<TestCache> cache = MakeCache();
  ASSERT_TRUE(cache->Load());
  EXPECT_EQ(cache->GetProgramCount(), 1u);
}

TEST_F(ProgramCacheTest, ForeignFilesAreRejectedWithoutTouchingTheMaps) {
  struct ForeignCase {
    const char* what;
    CacheBytes bytes;
  };
  const ForeignCase cases[] = {
      {"other profile", CacheBytes().Header("NiGPUProgram Cache File", 7, "ps_3_0").Entry(3, "VS_A", 5)},
      {"other tag", CacheBytes().Header("NiGPUProgram Cache Fil!", 7).Entry(3, "VS_A", 5)},
      {"short file", CacheBytes().Raw("NiGPU", 5)},
  };
  for (const ForeignCase& c : cases) {
    WriteCache(c.bytes);
    NiPointer<TestCache> cache = MakeCache();
    cache->MarkFailed(NiFixedString("VS_Known"));
    EXPECT_FALSE(cache->Load()) << c.what;
    EXPECT_FALSE(cache->IsLoaded()) << c.what;
    EXPECT_EQ(cache->GetProgramCount(), 0u) << c.what;
    EXPECT_EQ(cache->GetFailedCount(), 1u) << c.what;
    EXPECT_EQ(ReadCache(), c.bytes.Get()) << c.what;  // the file is left alone
  }
}

TEST_F(ProgramCacheTest, AnOutdatedFileIsReplacedByTheCurrentMaps) {
  WriteCache(CacheBytes().Header("NiGPUProgram Cache File", 6).Entry(3, "VS_Old", 5));
  NiPointer<TestCache> cache = MakeCache();
  ASSERT_TRUE(cache->Store("VS_New", 8, NiGPUProgramCache::ResourceArray()));
  EXPECT_FALSE(cache->Load());
  const std::vector<std::uint8_t> bytes = ReadCache();
  ASSERT_GE(bytes.size(), 29u);
  EXPECT_EQ(bytes[24], 1);
  EXPECT_EQ(bytes[25], 7);  // version 7 now

  NiPointer<TestCache> reloaded = MakeCache();
  ASSERT_TRUE(reloaded->Load());
  NiGPUProgramCache::ResourceArray found;
  bool failed = false;
  EXPECT_NE(reloaded->FindProgram(NiFixedString("VS_New"), found, failed), nullptr);
  EXPECT_EQ(reloaded->FindProgram(NiFixedString("VS_Old"), found, failed), nullptr);
}

TEST_F(ProgramCacheTest, StaleEntriesAreSkippedAndTheFileRewritten) {
  WriteCache(CacheBytes().Header().Entry(2, "VS_Stale", 5, 1).Entry(3, "VS_Fresh", 6, 1));
  const std::size_t before = ReadCache().size();
  NiPointer<TestCache> cache = MakeCache(3);
  ASSERT_TRUE(cache->Load());
  EXPECT_EQ(cache->GetProgramCount(), 1u);
  NiGPUProgramCache::ResourceArray found;
  bool failed = false;
  EXPECT_EQ(cache->FindProgram(NiFixedString("VS_Stale"), found, failed), nullptr);
  EXPECT_NE(cache->FindProgram(NiFixedString("VS_Fresh"), found, failed), nullptr);
  EXPECT_LT(ReadCache().size(), before);  // saved again without the stale entry
}

TEST_F(ProgramCacheTest, TheFirstOfTwoEntriesOfANameWins) {
  WriteCache(
      CacheBytes().Header().Entry(3, "VS_Twice", 1).Entry(3, "VS_Twice", 2, 2).Entry(3, "VS_After", 3));
  NiPointer<TestCache> cache = MakeCache(3);
  ASSERT_TRUE(cache->Load());
  NiGPUProgramCache::ResourceArray found;
  bool failed = false;
  NiGPUProgram* program = cache->FindProgram(NiFixedString("VS_Twice"), found, failed);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(static_cast<TestProgram*>(program)->m_uiId, 1u);
  EXPECT_EQ(found.GetSize(), 0u);
  EXPECT_NE(cache->FindProgram(NiFixedString("VS_After"), found, failed), nullptr);
}

TEST_F(ProgramCacheTest, DamagedEntriesFailTheLoad) {
  struct DamageCase {
    const char* what;
    CacheBytes bytes;
  };
  CacheBytes longName = CacheBytes().Header().U32(3).U32(513);
  longName.Raw(std::string(513, 'x').data(), 513).U8(1);
  CacheBytes hugeCount = CacheBytes().Header().U32(3).Text("VS_A").U8(0).U32(1).U32(0xFFFFFFFFu);
  hugeCount.Text("float4");
  CacheBytes cutEntry = CacheBytes().Header().Entry(3, "VS_A", 1, 1);
  std::vector<unsigned char> cut = cutEntry.Get();
  cut.erase(cut.end() - 3, cut.end());
  const DamageCase cases[] = {
      {"name longer than 511 characters", longName},
      {"resource count beyond the data", hugeCount},
      {"entry cut short", CacheBytes().Raw(cut.data(), cut.size())},
      {"profile length beyond the data",
       CacheBytes().Raw("NiGPUProgram Cache File", 24).U8(1).U32(7).Text("DX9").Text("hlsl").U32(400)},
  };
  for (const DamageCase& c : cases) {
    WriteCache(c.bytes);
    NiPointer<TestCache> cache = MakeCache(3);
    EXPECT_FALSE(cache->Load()) << c.what;
    EXPECT_FALSE(cache->IsLoaded()) << c.what;
  }
}

TEST_F(ProgramCacheTest, AStringOf511CharactersIsTheLongestAccepted) {
  const std::string name(511, 'n');
  WriteCache(CacheBytes().Header().Entry(3, name.c_str(), 9));
  NiPointer<TestCache> cache = MakeCache(3);
  ASSERT_TRUE(cache->Load());
  NiGPUProgramCache::ResourceArray found;
  bool failed = false;
  EXPECT_NE(cache->FindProgram(NiFixedString(name.c_str()), found, failed), nullptr);
}

TEST_F(ProgramCacheTest, AppendingWithoutAFileWritesTheWholeFileFirst) {
  NiPointer<TestCache> cache = MakeCache(3, true);
  ASSERT_FALSE(platform::FileExists(CachePath()));
  ASSERT_TRUE(cache->Store("VS_One", 1, NiGPUProgramCache::ResourceArray()));
  ASSERT_TRUE(platform::FileExists(CachePath()));
  cache->MarkFailed(NiFixedString("VS_Bad"));

  NiPointer<TestCache> reloaded = MakeCache(3);
  ASSERT_TRUE(reloaded->Load());
  NiGPUProgramCache::ResourceArray found;
  bool failed = false;
  EXPECT_NE(reloaded->FindProgram(NiFixedString("VS_One"), found, failed), nullptr);
  EXPECT_EQ(reloaded->FindProgram(NiFixedString("VS_Bad"), found, failed), nullptr);
  EXPECT_TRUE(failed);
  EXPECT_EQ(reloaded->GetProgramCount(), 1u);  // the appended copy was read and dropped
}

TEST_F(ProgramCacheTest, PathsFollowTheDirectoryAndClearTheMapsWhenTheyChange) {
  NiPointer<TestCache> cache = new TestCache(3, false);
  EXPECT_FALSE(cache->GetFullPath().Exists());
  EXPECT_FALSE(cache->Load());
  EXPECT_FALSE(cache->Save());
  ASSERT_TRUE(cache->SetWorkingDirectory(folder_.c_str()));
  ASSERT_TRUE(cache->GetFullPath().Exists());
  EXPECT_EQ(std::string(cache->GetFullPath()), folder_ + "\\Test_vs_2_0_DX9.cache");
  ASSERT_TRUE(cache->Store("VS_A", 1, NiGPUProgramCache::ResourceArray()));
  ASSERT_TRUE(cache->SetWorkingDirectory(folder_.c_str()));  // unchanged: kept
  EXPECT_EQ(cache->GetProgramCount(), 1u);
  ASSERT_TRUE(cache->SetWorkingDirectory((folder_ + "/sub").c_str()));
  EXPECT_EQ(cache->GetProgramCount(), 0u);
  // Saving creates the missing folder.
  ASSERT_TRUE(cache->Save());
  EXPECT_TRUE(platform::DirectoryExists(folder_ + "/sub"));
  platform::RemoveFile(folder_ + "/sub/Test_vs_2_0_DX9.cache");
  platform::RemoveEmptyDirectory(folder_ + "/sub");

  ASSERT_TRUE(cache->SetWorkingDirectory("relative\\folder"));
  EXPECT_FALSE(NiIsRelativePath(cache->GetWorkingDirectory()));
  EXPECT_FALSE(cache->SetWorkingDirectory(std::string(300, 'r').c_str()));
  EXPECT_FALSE(NiIsRelativePath(cache->GetWorkingDirectory()));
}

TEST(ProgramCache, SemanticNamesMapToTextsAndIndices) {
  TestCache cache(1, false);
  const char* names[] = {"Position", "BlendWeight", "BlendIndices", "Normal", "PSize", "TexCoord", "Tangent",
                         "Binormal", "TessFactor",  "PositionT",    "Color",  "Fog",   "Depth",    "Sample"};
  const char* texts[] = {"POSITION", "BLENDWEIGHT", "BLENDINDICES", "NORMAL", "PSIZE", "TEXCOORD", "TANGENT",
                         "BINORMAL", "TESSFACTOR",  "POSITIONT",    "COLOR",  "FOG",   "DEPTH",    "SAMPLE"};
  for (std::uint32_t i = 0; i < 14; ++i) {
    EXPECT_EQ(cache.GetSemanticIndex(names[i]), i) << names[i];
    EXPECT_STREQ(cache.GetSemanticText(names[i]), texts[i]);
  }
  EXPECT_EQ(cache.GetSemanticIndex("position"), 6u);
  EXPECT_EQ(cache.GetSemanticIndex("Unknown"), 6u);
  EXPECT_STREQ(cache.GetSemanticText("Unknown"), "TEXCOORD");
  EXPECT_EQ(cache.GetMaxSemanticIndex(), 13u);
  EXPECT_TRUE(cache.GetCompatibleProfiles().GetCapacity() >= 10u);
}

TEST(ProgramCache, PruningKeepsOnlyTheVariablesTheProgramUses) {
  TestCache cache(1, false);
  NiPointer<TestProgram> program = new TestProgram(1, {"g_Fog", "g_World"});
  NiGPUProgramCache::ResourceArray resources;
  cache.PruneResources(program, resources);
  EXPECT_EQ(resources.GetSize(), 0u);
  resources.Add(Resource("g_World", 1));
  resources.Add(Resource("g_Unused", 1));
  resources.Add(Resource("g_Fog", 1));
  resources.Add(Resource("G_FOG", 1));
  NiMaterialResource* unused = resources.GetAt(1);
  unused->IncRefCount();
  cache.PruneResources(program, resources);
  ASSERT_EQ(resources.GetSize(), 2u);
  EXPECT_STREQ(resources.GetAt(0)->GetVariable(), "g_World");
  EXPECT_STREQ(resources.GetAt(1)->GetVariable(), "g_Fog");
  EXPECT_EQ(unused->GetRefCount(), 1u);  // released by the array
  unused->DecRefCount();

  // Arrays longer than 1024 records are pruned whole.
  for (std::uint32_t i = 0; i < 1500; ++i) resources.Add(Resource(i % 3 == 0 ? "g_Fog" : "g_Other", i));
  cache.PruneResources(program, resources);
  ASSERT_EQ(resources.GetSize(), 2u + 500u);
  EXPECT_STREQ(resources.GetAt(resources.GetSize() - 1)->GetVariable(), "g_Fog");
  for (std::uint32_t i = 0; i < resources.GetSize(); ++i)
    EXPECT_STRNE(resources.GetAt(i)->GetVariable(), "g_Other");
}

}  // namespace
}  // namespace enginetest
