// The shader registry: the current registry, the callbacks, error reports
// and the global constant table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/main/shader/NiShader.h"
#include "engine/main/shader/NiShaderLibraryBase.h"
#include "engine/main/shader/NiShaderLibraryDesc.h"
#include "engine/main/shader/NiShaderRegistry.h"

namespace enginetest {
namespace {

struct Reports {
  std::vector<std::string> messages;
  std::vector<std::uint32_t> codes;
};
Reports* g_reports = nullptr;

std::uint32_t RecordError(const char* message, std::uint32_t code, bool) {
  g_reports->messages.emplace_back(message);
  g_reports->codes.push_back(code);
  return 77;
}

// A registry that counts the calls of its concrete operations.
class CountingRegistry : public NiShaderRegistry {
 public:
  CountingRegistry() { MakeCurrent(); }
  NiShader* RetrieveShader(const char*, std::uint32_t, bool) override { return nullptr; }
  bool IsShaderValid(const NiShader*) override { return false; }
  std::uint32_t GetLibraryCount() const override { return 0; }
  NiShaderLibraryBase* GetLibraryAt(std::uint32_t) const override { return nullptr; }

  int shaderReleases = 0;
  int libraryReleases = 0;
  std::vector<NiShaderLibraryBasePtr> registered;
  std::vector<std::string> folders;

 protected:
  void ReleaseShaderCache() override { ++shaderReleases; }
  void ReleaseLibraryCache() override { ++libraryReleases; }
  void RegisterLibrary(NiShaderLibraryBase* library) override { registered.emplace_back(library); }
  bool InsertProgramFolder(const char* path) override {
    folders.emplace_back(path);
    return true;
  }
};

class ShaderRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_reports = &reports;
    registry = new CountingRegistry;
    NiShaderRegistry::SetErrorCallback(&RecordError);
  }
  void TearDown() override {
    registry = nullptr;
    g_reports = nullptr;
  }

  Reports reports;
  NiPointer<CountingRegistry> registry;
};

TEST(ShaderRegistryWithout, EveryOperationIsANoOpWithoutARegistry) {
  ASSERT_EQ(NiShaderRegistry::GetInstance(), nullptr);
  const NiFixedString name("g_Nothing");
  EXPECT_FALSE(NiShaderRegistry::AddGlobalConstant(name, 4, 4, nullptr));
  EXPECT_FALSE(NiShaderRegistry::RemoveGlobalConstant(name));
  EXPECT_EQ(NiShaderRegistry::FindGlobalConstant(name), nullptr);
  EXPECT_FALSE(NiShaderRegistry::SetClassCreateCallback(nullptr));
  EXPECT_FALSE(NiShaderRegistry::LoadAndRegisterShaderLibrary("NSBShaderLib", 0, nullptr, false));
  EXPECT_EQ(NiShaderRegistry::LoadAndRunParserLibrary("NSFParserLib", "Shaders", true), 0u);
  EXPECT_EQ(NiShaderRegistry::ReportError(1, false, "%s", "x"), 0u);
  EXPECT_FALSE(NiShaderRegistry::AddProgramFolder("Shaders"));
  NiShaderRegistry::ReleaseShaders();
  NiShaderRegistry::ReleaseLibraries();
}

TEST_F(ShaderRegistryTest, TheNewestConcreteRegistryIsCurrentUntilItIsDestroyed) {
  EXPECT_EQ(NiShaderRegistry::GetInstance(), registry.Get());
  NiShaderRegistry::ReleaseShaders();
  NiShaderRegistry::ReleaseLibraries();
  NiShaderRegistry::ReleaseLibraries();
  EXPECT_EQ(registry->shaderReleases, 1);
  EXPECT_EQ(registry->libraryReleases, 2);
  EXPECT_TRUE(NiShaderRegistry::AddProgramFolder("Shaders\\Generated"));
  ASSERT_EQ(registry->folders.size(), 1u);
  EXPECT_EQ(registry->folders[0], "Shaders\\Generated");
  registry = nullptr;
  EXPECT_EQ(NiShaderRegistry::GetInstance(), nullptr);
}

TEST_F(ShaderRegistryTest, MissingCallbacksAreReportedAndFail) {
  EXPECT_FALSE(NiShaderRegistry::LoadAndRegisterShaderLibrary("NSBShaderLib", 0, nullptr, false));
  EXPECT_EQ(NiShaderRegistry::LoadAndRunParserLibrary("NSFParserLib", "Shaders", true), 0u);
  ASSERT_EQ(reports.messages.size(), 2u);
  EXPECT_EQ(reports.messages[0], "LoadAndRegisterShaderLibrary: No valid ClassCreate call\n");
  EXPECT_EQ(reports.messages[1], "LoadAndRegisterShaderLibrary: No valid RunParser call\n");
  EXPECT_EQ(reports.codes[0], 1u);
}

struct CreateCall {
  std::string name;
  std::int32_t folders = 0;
  bool recurse = false;
  bool result = true;
  bool makeLibrary = true;
};
CreateCall* g_create = nullptr;

class NamedLibrary : public NiShaderLibraryBase {
 public:
  using NiShaderLibraryBase::NiShaderLibraryBase;
};

bool CreateLibrary(const char* name, NiRenderer*, std::int32_t count, const char* const*, bool recurse,
                   NiShaderLibraryBase** library) {
  g_create->name = name;
  g_create->folders = count;
  g_create->recurse = recurse;
  *library = g_create->makeLibrary ? new NamedLibrary(name) : nullptr;
  return g_create->result;
}

std::uint32_t RunParser(const char* name, NiRenderer*, const char* folder, bool recurse) {
  return std::string(name) == "NSFParserLib" && std::string(folder) == "Shaders" && recurse ? 5 : 9;
}

TEST_F(ShaderRegistryTest, CreatedLibrariesAreRegisteredAndParsersRun) {
  CreateCall call;
  g_create = &call;
  ASSERT_TRUE(NiShaderRegistry::SetClassCreateCallback(&CreateLibrary));
  ASSERT_TRUE(NiShaderRegistry::SetRunParserCallback(&RunParser));
  const char* folders[] = {"Shaders", "Shaders\\Generated"};
  EXPECT_TRUE(NiShaderRegistry::LoadAndRegisterShaderLibrary("NSBShaderLib", 2, folders, true));
  EXPECT_EQ(call.name, "NSBShaderLib");
  EXPECT_EQ(call.folders, 2);
  ASSERT_EQ(registry->registered.size(), 1u);
  EXPECT_STREQ(registry->registered[0]->GetName(), "NSBShaderLib");

  call.makeLibrary = false;
  EXPECT_TRUE(NiShaderRegistry::LoadAndRegisterShaderLibrary("Other", 1, folders, false));
  EXPECT_EQ(registry->registered.size(), 1u);
  call.result = false;
  EXPECT_FALSE(NiShaderRegistry::LoadAndRegisterShaderLibrary("Other", 1, folders, false));

  EXPECT_EQ(NiShaderRegistry::LoadAndRunParserLibrary("NSFParserLib", "Shaders", true), 5u);
  EXPECT_TRUE(reports.messages.empty());
  g_create = nullptr;
}

TEST_F(ShaderRegistryTest, ReportsAreFormattedAndCutAt2047Characters) {
  EXPECT_EQ(NiShaderRegistry::ReportError(12, true, "%s failed %d", "Load", 3), 77u);
  ASSERT_EQ(reports.messages.size(), 1u);
  EXPECT_EQ(reports.messages[0], "Load failed 3");
  EXPECT_EQ(reports.codes[0], 12u);
  const std::string longText(3000, 'x');
  NiShaderRegistry::ReportError(1, false, "%s", longText.c_str());
  ASSERT_EQ(reports.messages.size(), 2u);
  EXPECT_EQ(reports.messages[1], longText.substr(0, 2047));
}

TEST_F(ShaderRegistryTest, ConstantsCountTheirUsesByName) {
  const NiFixedString name("g_FogColor");
  const float colour[4] = {1, 2, 3, 4};
  ASSERT_TRUE(NiShaderRegistry::AddGlobalConstant(name, 10, sizeof(colour), colour));
  ASSERT_TRUE(NiShaderRegistry::AddGlobalConstant(name, 10, 0, nullptr));
  EXPECT_EQ(registry->GetGlobalConstantCount(), 1u);
  NiShaderGlobalConstant* entry = NiShaderRegistry::FindGlobalConstant(name);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetRefCount(), 2u);
  EXPECT_EQ(static_cast<const float*>(entry->GetData())[3], 4.0f);  // the second add kept the data

  EXPECT_TRUE(NiShaderRegistry::RemoveGlobalConstant(name));
  EXPECT_NE(NiShaderRegistry::FindGlobalConstant(name), nullptr);
  EXPECT_TRUE(NiShaderRegistry::RemoveGlobalConstant(name));
  EXPECT_EQ(NiShaderRegistry::FindGlobalConstant(name), nullptr);
  EXPECT_FALSE(NiShaderRegistry::RemoveGlobalConstant(name));
  EXPECT_EQ(registry->GetGlobalConstantCount(), 0u);
}

TEST_F(ShaderRegistryTest, AnotherTypeUnderAnExistingNameIsRefused) {
  const NiFixedString name("g_Time");
  const float time = 1.5f;
  ASSERT_TRUE(NiShaderRegistry::AddGlobalConstant(name, 4, sizeof(time), &time));
  EXPECT_FALSE(NiShaderRegistry::AddGlobalConstant(name, 3, sizeof(time), &time));
  NiShaderGlobalConstant* entry = NiShaderRegistry::FindGlobalConstant(name);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetAttributeType(), 4u);
  EXPECT_EQ(entry->GetRefCount(), 1u);
  EXPECT_TRUE(NiShaderRegistry::RemoveGlobalConstant(name));
}

TEST_F(ShaderRegistryTest, SettingLessDataKeepsTheLargerSize) {
  const NiFixedString name("g_Matrix");
  unsigned char data[64] = {};
  ASSERT_TRUE(NiShaderRegistry::AddGlobalConstant(name, 9, sizeof(data), data));
  unsigned char update[16];
  for (int i = 0; i < 16; ++i) update[i] = static_cast<unsigned char>(i + 1);
  ASSERT_TRUE(NiShaderRegistry::SetGlobalConstant(name, sizeof(update), update));
  std::uint32_t size = 0;
  const void* stored = nullptr;
  ASSERT_TRUE(NiShaderRegistry::GetGlobalConstant(name, size, stored));
  EXPECT_EQ(size, 64u);
  EXPECT_EQ(static_cast<const unsigned char*>(stored)[15], 16);
  EXPECT_FALSE(NiShaderRegistry::SetGlobalConstant(NiFixedString("g_Missing"), 4, update));
  EXPECT_FALSE(NiShaderRegistry::GetGlobalConstant(NiFixedString("g_Missing"), size, stored));
  EXPECT_TRUE(NiShaderRegistry::RemoveGlobalConstant(name));
}

TEST_F(ShaderRegistryTest, DestructionReleasesOneUseOfEveryConstant) {
  const NiFixedString kept("g_Kept");
  const NiFixedString dropped("g_Dropped");
  ASSERT_TRUE(NiShaderRegistry::AddGlobalConstant(kept, 4, 4, nullptr));
  ASSERT_TRUE(NiShaderRegistry::AddGlobalConstant(dropped, 4, 4, nullptr));
  NiShaderGlobalConstantPtr holder = NiShaderRegistry::FindGlobalConstant(kept);
  const std::int32_t before = NiRefObject::GetTotalObjectCount();
  registry = nullptr;
  // The dropped entry is gone; the held one lives on with the holder's use.
  EXPECT_EQ(NiRefObject::GetTotalObjectCount(), before - 2);
  EXPECT_EQ(holder->GetRefCount(), 1u);
  EXPECT_EQ(holder->GetName(), kept);
}

}  // namespace
}  // namespace enginetest
