// Materials: the name registry, the shader-program directory, the
// single-shader material and the material libraries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/main/shader/NiMaterial.h"
#include "engine/main/shader/NiMaterialLibrary.h"
#include "engine/main/shader/NiShaderLibraryBase.h"
#include "engine/main/shader/NiShaderLibraryDesc.h"
#include "engine/main/shader/NiShaderRegistry.h"
#include "engine/main/shader/NiSingleShaderMaterial.h"
#include "engine/main/shader/NiSingleShaderMaterialLibrary.h"
#include "engine/system/NiPath.h"

namespace enginetest {
namespace {

class TestShader : public NiShader {
 public:
  TestShader(const char* name, std::uint32_t implementation, bool initialized = true)
      : m_bInitialized(initialized) {
    SetName(NiFixedString(name));
    SetImplementation(implementation);
  }
  bool IsInitialized() override { return m_bInitialized; }
  bool Initialize() override {
    ++m_iInitializeCalls;
    m_bInitialized = m_bCanInitialize;
    return m_bInitialized;
  }

  bool m_bInitialized;
  bool m_bCanInitialize = true;
  int m_iInitializeCalls = 0;
};

class TestLibrary : public NiShaderLibraryBase {
 public:
  TestLibrary(const char* name, std::vector<const char*> shaders) : NiShaderLibraryBase(name) {
    NiShaderLibraryDesc* desc = new NiShaderLibraryDesc;
    for (const char* shader : shaders) {
      NiShaderDescBase* entry = new NiShaderDescBase;
      entry->SetName(shader);
      desc->AddShaderDesc(entry);
    }
    SetShaderLibraryDesc(desc);
  }
};

// A registry that hands out shaders it keeps, by name.
class TestRegistry : public NiShaderRegistry {
 public:
  TestRegistry() { MakeCurrent(); }
  NiShader* RetrieveShader(const char* name, std::uint32_t implementation, bool load) override {
    requests.emplace_back(name);
    for (const NiPointer<TestShader>& shader : shaders) {
      if (std::strcmp(shader->GetName(), name) == 0 && (implementation == NiMaterial::kAnyImplementation ||
                                                        shader->GetImplementation() == implementation)) {
        return shader;
      }
    }
    return nullptr;
  }
  bool IsShaderValid(const NiShader* shader) override { return valid; }
  std::uint32_t GetLibraryCount() const override { return static_cast<std::uint32_t>(libraries.size()); }
  NiShaderLibraryBase* GetLibraryAt(std::uint32_t index) const override {
    return index < libraries.size() ? libraries[index].Get() : nullptr;
  }

  std::vector<NiPointer<TestShader>> shaders;
  std::vector<NiShaderLibraryBasePtr> libraries;
  std::vector<std::string> requests;
  bool valid = true;

 protected:
  bool InsertProgramFolder(const char*) override { return true; }
};

TEST(MaterialRegistry, TheSecondMaterialOfANameReplacesTheFirst) {
  NiPointer<TestShader> shaderA = new TestShader("kov_Water", 0);
  NiPointer<TestShader> shaderB = new TestShader("kov_Water", 1);
  const std::uint32_t before = NiMaterial::GetMaterialCount();
  NiMaterialPtr first = NiSingleShaderMaterial::Create(shaderA, false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(NiMaterial::GetMaterial("kov_Water"), first.Get());
  // Create hands out the registered material of the name.
  EXPECT_EQ(NiSingleShaderMaterial::Create(shaderB, false), first.Get());

  NiMaterialPtr second = NiSingleShaderMaterial::CreateByName(NiFixedString("kov_Water"), false);
  EXPECT_EQ(NiMaterial::GetMaterial("kov_Water"), second.Get());
  EXPECT_EQ(NiMaterial::GetMaterialCount(), before + 1);
  second = nullptr;
  EXPECT_EQ(NiMaterial::GetMaterial("kov_Water"), nullptr);
  EXPECT_EQ(NiMaterial::GetMaterialCount(), before);
  first = nullptr;
  EXPECT_EQ(NiMaterial::GetMaterialCount(), before);
}

TEST(MaterialRegistry, AnOlderMaterialLeavesTheNewerRegistrationAlone) {
  NiMaterialPtr first = NiSingleShaderMaterial::CreateByName(NiFixedString("kov_Hair"), false);
  NiMaterialPtr second = NiSingleShaderMaterial::CreateByName(NiFixedString("kov_Hair"), false);
  first = nullptr;
  EXPECT_EQ(NiMaterial::GetMaterial("kov_Hair"), second.Get());
  second = nullptr;
  EXPECT_EQ(NiMaterial::GetMaterial("kov_Hair"), nullptr);
}

TEST(MaterialRegistry, FindOrCreateSharesOneMaterialPerName) {
  NiMaterialPtr material = NiMaterial::FindOrCreate("kov_Terrain", false);
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(NiMaterial::FindOrCreate("kov_Terrain", true), material.Get());
  auto* single = NiDynamicCast<NiSingleShaderMaterial>(material.Get());
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->GetCachedShader(), nullptr);
  EXPECT_STREQ(single->GetShaderName(), "kov_Terrain");
  EXPECT_EQ(NiMaterial::FindOrCreate(nullptr, false), nullptr);
}

TEST(MaterialRegistry, UnloadingDropsOnlyShadersThatAreNotKept) {
  NiPointer<TestShader> dropped = new TestShader("kov_Dropped", 0);
  NiPointer<TestShader> kept = new TestShader("kov_Kept", 0);
  NiMaterialPtr a = NiSingleShaderMaterial::Create(dropped, false);
  NiMaterialPtr b = NiSingleShaderMaterial::Create(kept, true);
  EXPECT_EQ(dropped->GetRefCount(), 2u);
  NiMaterial::ReleaseAllRendererData();
  EXPECT_EQ(static_cast<NiSingleShaderMaterial*>(a.Get())->GetCachedShader(), nullptr);
  EXPECT_EQ(dropped->GetRefCount(), 1u);
  EXPECT_EQ(static_cast<NiSingleShaderMaterial*>(b.Get())->GetCachedShader(), kept.Get());
}

TEST(MaterialRegistry, CreateInitialisesTheShaderAndRefusesNull) {
  EXPECT_EQ(NiSingleShaderMaterial::Create(nullptr, true), nullptr);
  NiPointer<TestShader> shader = new TestShader("kov_Fresh", 0, false);
  NiMaterialPtr material = NiSingleShaderMaterial::Create(shader, false);
  EXPECT_EQ(shader->m_iInitializeCalls, 1);
  EXPECT_TRUE(shader->IsInitialized());
  EXPECT_TRUE(material->IsShaderCurrent(shader));
  NiPointer<TestShader> other = new TestShader("kov_Other", 0);
  EXPECT_FALSE(material->IsShaderCurrent(other));
  EXPECT_FALSE(material->IsShaderCurrent(nullptr));
}

TEST(MaterialRegistry, WithoutARegistryOnlyAnExactImplementationIsReturned) {
  ASSERT_EQ(NiShaderRegistry::GetInstance(), nullptr);
  NiPointer<TestShader> shader = new TestShader("kov_Impl", 2);
  NiMaterialPtr material = NiSingleShaderMaterial::Create(shader, false);
  EXPECT_EQ(material->GetCurrentShader(nullptr, nullptr, nullptr, 2), shader.Get());
  EXPECT_EQ(material->GetCurrentShader(nullptr, nullptr, nullptr, 1), nullptr);
  EXPECT_EQ(material->GetCurrentShader(nullptr, nullptr, nullptr, NiMaterial::kAnyImplementation), nullptr);
}

TEST(MaterialRegistry, WithARegistryTheShaderIsFoundByNameAndNotCached) {
  NiPointer<TestRegistry> registry = new TestRegistry;
  NiPointer<TestShader> cached = new TestShader("kov_Char", 0);
  NiPointer<TestShader> second = new TestShader("kov_Char", 1, false);
  registry->shaders.push_back(second);
  NiMaterialPtr material = NiSingleShaderMaterial::Create(cached, false);

  EXPECT_EQ(material->GetCurrentShader(nullptr, nullptr, nullptr, NiMaterial::kAnyImplementation),
            cached.Get());
  registry->valid = false;
  // The cached shader is no longer valid: the registry's one of the name.
  EXPECT_EQ(material->GetCurrentShader(nullptr, nullptr, nullptr, NiMaterial::kAnyImplementation),
            second.Get());
  EXPECT_EQ(second->m_iInitializeCalls, 1);
  EXPECT_EQ(material->GetCurrentShader(nullptr, nullptr, nullptr, 1), second.Get());
  EXPECT_EQ(static_cast<NiSingleShaderMaterial*>(material.Get())->GetCachedShader(), cached.Get());
  // A shader that cannot initialise is not handed out.
  NiPointer<TestShader> broken = new TestShader("kov_Broken", 0, false);
  broken->m_bCanInitialize = false;
  registry->shaders.push_back(broken);
  NiMaterialPtr brokenMaterial = NiMaterial::FindOrCreate("kov_Broken", false);
  EXPECT_EQ(brokenMaterial->GetCurrentShader(nullptr, nullptr, nullptr, 0), nullptr);
}

TEST(MaterialRegistry, KeepShaderMaterialsLoadTheirShaderOnCreation) {
  NiPointer<TestRegistry> registry = new TestRegistry;
  NiMaterialPtr plain = NiMaterial::FindOrCreate("kov_Plain", false);
  EXPECT_TRUE(registry->requests.empty());
  NiMaterialPtr kept = NiMaterial::FindOrCreate("kov_Loaded", true);
  ASSERT_EQ(registry->requests.size(), 1u);
  EXPECT_EQ(registry->requests[0], "kov_Loaded");
}

TEST(MaterialDirectory, RelativeDirectoriesBecomeAbsolute) {
  ASSERT_TRUE(NiMaterial::SetShaderProgramDirectory("Shaders\\Generated"));
  const char* directory = NiMaterial::GetShaderProgramDirectory();
  ASSERT_NE(directory, nullptr);
  const std::string text(directory);
  EXPECT_FALSE(NiIsRelativePath(directory)) << text;
  ASSERT_GE(text.size(), 18u);
  EXPECT_EQ(text.substr(text.size() - 18), "\\Shaders\\Generated");

  ASSERT_TRUE(NiMaterial::SetShaderProgramDirectory("C:/Game//Shaders"));
  EXPECT_STREQ(NiMaterial::GetShaderProgramDirectory(), "C:\\Game\\Shaders");
  ASSERT_TRUE(NiMaterial::SetShaderProgramDirectory(nullptr));
  EXPECT_EQ(NiMaterial::GetShaderProgramDirectory(), nullptr);

  ASSERT_TRUE(NiMaterial::SetShaderProgramDirectory("\\Kept"));
  EXPECT_FALSE(NiMaterial::SetShaderProgramDirectory(std::string(300, 'a').c_str()));
  EXPECT_STREQ(NiMaterial::GetShaderProgramDirectory(), "\\Kept");
  NiMaterial::SetShaderProgramDirectory(nullptr);
}

// --- Material libraries -----------------------------------------------------

class FixedLibrary : public NiMaterialLibrary {
 public:
  FixedLibrary(const char* name, std::vector<const char*> offered)
      : NiMaterialLibrary(NiFixedString(name)), m_kOffered(std::move(offered)) {}
  NiMaterial* CreateMaterial(const NiFixedString& name) override {
    created.emplace_back(name.GetText());
    return NiSingleShaderMaterial::CreateByName(name, false);
  }
  const char* GetMaterialName(std::uint32_t index) const override {
    return index < m_kOffered.size() ? m_kOffered[index] : nullptr;
  }
  std::uint32_t GetMaterialCount() const override { return static_cast<std::uint32_t>(m_kOffered.size()); }
  NiShaderDescBase* GetFirstMaterialDesc() override { return nullptr; }
  NiShaderDescBase* GetNextMaterialDesc() override { return nullptr; }

  std::vector<std::string> created;

 private:
  std::vector<const char*> m_kOffered;
};

TEST(MaterialLibrary, TheSingleShaderLibraryIsRegisteredAtStartUp) {
  NiSingleShaderMaterialLibrary* library = NiSingleShaderMaterialLibrary::GetInstance();
  ASSERT_NE(library, nullptr);
  EXPECT_STREQ(library->GetName(), "NiSingleShaderMaterialLibrary");
  ASSERT_GE(NiMaterialLibrary::GetLibraryCount(), 1u);
  EXPECT_EQ(NiMaterialLibrary::GetLibraryAt(0), library);
}

TEST(MaterialLibrary, WithoutShaderLibrariesNothingIsOffered) {
  NiSingleShaderMaterialLibrary* library = NiSingleShaderMaterialLibrary::GetInstance();
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->GetMaterialCount(), 0u);
  EXPECT_EQ(library->GetFirstMaterialDesc(), nullptr);
  NiPointer<TestRegistry> registry = new TestRegistry;
  registry->libraries.push_back(new TestLibrary("Empty", {}));
  EXPECT_EQ(library->GetMaterialCount(), 0u);
  EXPECT_EQ(library->GetFirstMaterialDesc(), nullptr);
}

TEST(MaterialLibrary, ShadersAreCountedAndWalkedAcrossLibraries) {
  NiPointer<TestRegistry> registry = new TestRegistry;
  registry->libraries.push_back(new TestLibrary("First", {"kov_A", "kov_B"}));
  registry->libraries.push_back(new TestLibrary("Empty", {}));
  registry->libraries.push_back(new TestLibrary("Second", {"kov_C"}));
  NiSingleShaderMaterialLibrary* library = NiSingleShaderMaterialLibrary::GetInstance();
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->GetMaterialCount(), 3u);
  EXPECT_STREQ(library->GetMaterialName(0), "kov_A");
  EXPECT_STREQ(library->GetMaterialName(2), "kov_C");
  EXPECT_EQ(library->GetMaterialName(3), nullptr);
  std::vector<std::string> walked;
  for (NiShaderDescBase* desc = library->GetFirstMaterialDesc(); desc != nullptr;
       desc = library->GetNextMaterialDesc()) {
    walked.emplace_back(desc->GetName());
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"kov_A", "kov_B", "kov_C"}));

  // Finding an offered name makes a single-shader material that keeps its
  // shader.
  NiMaterialPtr material = NiMaterialLibrary::FindMaterial("kov_C");
  ASSERT_NE(material, nullptr);
  EXPECT_TRUE(static_cast<NiSingleShaderMaterial*>(material.Get())->GetKeepShader());
  EXPECT_EQ(NiMaterialLibrary::FindMaterial("kov_C"), material.Get());
}

TEST(MaterialLibrary, TheFirstRegisteredLibraryOfferingANameWins) {
  NiPointer<FixedLibrary> first = new FixedLibrary("First", {"kov_Shared", "kov_One"});
  NiPointer<FixedLibrary> second = new FixedLibrary("Second", {"kov_Shared", "kov_Two"});
  NiMaterialPtr shared = NiMaterialLibrary::FindMaterial("kov_Shared");
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(first->created, std::vector<std::string>{"kov_Shared"});
  EXPECT_TRUE(second->created.empty());
  NiMaterialPtr two = NiMaterialLibrary::FindMaterial("kov_Two");
  EXPECT_EQ(second->created, std::vector<std::string>{"kov_Two"});
  EXPECT_EQ(NiMaterialLibrary::FindMaterial("kov_Nobody"), nullptr);
  EXPECT_EQ(NiMaterialLibrary::FindMaterial("KOV_SHARED"), nullptr);  // names compare exactly

  const std::uint32_t count = NiMaterialLibrary::GetLibraryCount();
  first = nullptr;  // a destroyed library leaves the registry
  EXPECT_EQ(NiMaterialLibrary::GetLibraryCount(), count - 1);
  EXPECT_EQ(NiMaterialLibrary::GetLibraryAt(count - 2), second.Get());
}

}  // namespace
}  // namespace enginetest
