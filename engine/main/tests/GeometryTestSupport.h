#pragma once
// Materials and shaders for the tests of material lists, legacy geometry
// and render objects: a material that counts the questions it is asked
// and hands out a shader it keeps, and a material library that offers
// named materials it creates on request.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/shader/NiMaterial.h"
#include "engine/main/shader/NiMaterialLibrary.h"
#include "engine/main/shader/NiShader.h"
#include "engine/main/tools/SceneBuilder.h"

namespace enginetest {

class CountingShader : public NiShader {
 public:
  explicit CountingShader(bool canInitialize = true) : m_bCanInitialize(canInitialize) {}
  bool IsInitialized() override { return m_bInitialized; }
  bool Initialize() override {
    ++m_iInitializeCalls;
    m_bInitialized = m_bCanInitialize;
    return m_bInitialized;
  }

  bool m_bCanInitialize;
  bool m_bInitialized = false;
  int m_iInitializeCalls = 0;
};

class CountingMaterial : public NiMaterial {
 public:
  explicit CountingMaterial(const char* name) : NiMaterial(NiFixedString(name)) {}

  bool IsShaderCurrent(const NiShader* shader) const override {
    ++m_iCurrentQuestions;
    return m_bShadersStayCurrent && shader == m_spShader;
  }
  NiShader* GetCurrentShader(NiRenderObject* geometry, const NiSkinInstance* skin,
                             const NiPropertySet* properties, std::uint32_t implementation) override {
    ++m_iBuilds;
    m_pkLastGeometry = geometry;
    m_pkLastSkin = skin;
    m_pkLastProperties = properties;
    m_uiLastExtraData = implementation;
    return m_spShader;
  }
  void UnloadShaders() override {}

  NiShaderPtr m_spShader;
  bool m_bShadersStayCurrent = true;
  mutable int m_iCurrentQuestions = 0;
  int m_iBuilds = 0;
  NiRenderObject* m_pkLastGeometry = nullptr;
  const NiSkinInstance* m_pkLastSkin = nullptr;
  const NiPropertySet* m_pkLastProperties = nullptr;
  std::uint32_t m_uiLastExtraData = 0;
};

// Offers the given names; creates a CountingMaterial for one on request.
class OfferingMaterialLibrary : public NiMaterialLibrary {
 public:
  OfferingMaterialLibrary(const char* name, std::vector<std::string> offered)
      : NiMaterialLibrary(NiFixedString(name)), m_kOffered(std::move(offered)) {}
  NiMaterial* CreateMaterial(const NiFixedString& name) override {
    ++m_iCreated;
    auto* material = new CountingMaterial(name.GetText());
    m_kCreated.emplace_back(material);
    return material;
  }
  const char* GetMaterialName(std::uint32_t index) const override {
    return index < m_kOffered.size() ? m_kOffered[index].c_str() : nullptr;
  }
  std::uint32_t GetMaterialCount() const override { return static_cast<std::uint32_t>(m_kOffered.size()); }
  NiShaderDescBase* GetFirstMaterialDesc() override { return nullptr; }
  NiShaderDescBase* GetNextMaterialDesc() override { return nullptr; }

  std::vector<std::string> m_kOffered;
  std::vector<NiMaterialPtr> m_kCreated;
  int m_iCreated = 0;
};

// The NiGeometryData part of a current-version record: `vertices`
// positions (i, 2i, 0), no normals, colours or texture coordinates.
inline void WriteGeometryDataPart(scenetools::RawNifWriter& w, scenetools::Bytes& r, std::uint16_t vertices) {
  w.U32(r, 0);  // no group
  w.U16(r, vertices);
  w.U8(r, 0);
  w.U8(r, 0);
  w.U8(r, vertices != 0 ? 1 : 0);
  for (std::uint16_t i = 0; i < vertices; ++i) {
    w.F32(r, static_cast<float>(i));
    w.F32(r, static_cast<float>(2 * i));
    w.F32(r, 0.0f);
  }
  w.U16(r, 0);                                 // data flags
  w.U8(r, 0);                                  // no normals
  for (int i = 0; i < 4; ++i) w.F32(r, 0.0f);  // bound
  w.U8(r, 0);                                  // no colours
  w.U16(r, 0);                                 // consistency
  w.I32(r, -1);                                // no additional data
}

// Loads a file made of one top-level record of `className`.
inline std::vector<NiObjectPtr> LoadSingleRecord(scenetools::RawNifWriter& writer, const char* className,
                                                 const scenetools::Bytes& record,
                                                 std::uint32_t* error = nullptr) {
  writer.AddTopLevel(writer.AddObject(writer.AddClass(className), record));
  return scenetools::SceneBuilder::Load(writer.Build(), error);
}

}  // namespace enginetest
