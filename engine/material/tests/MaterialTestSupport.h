#pragma once
// A small fragment material and a recording shader for the material tests:
// one pass per descriptor whose vertex and pixel programs carry the
// descriptor's words, programs built from a position link and one defined
// uniform, and constant maps that record what they are given.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/material/NiFragmentMaterial.h"
#include "engine/material/NiRecordingProgramCache.h"

namespace materialtest {

struct RecordedEntry {
  std::string kind;
  std::string key;
  std::uint32_t extra;
  std::uint32_t type;
};

class RecordingConstantMap : public NiShaderConstantMap {
 public:
  explicit RecordingConstantMap(std::uint32_t type) : NiShaderConstantMap(type) {}
  std::uint32_t AddDefinedEntry(const char* key, std::uint32_t extra, std::uint32_t, const char*) override {
    m_kEntries.push_back({"defined", key, extra, 0});
    return m_uiAnswer;
  }
  std::uint32_t AddObjectEntry(const char* key, std::uint32_t, const char*, std::uint32_t index,
                               std::uint32_t objectType) override {
    m_kEntries.push_back({"object", key, index, objectType});
    return m_uiAnswer;
  }
  std::uint32_t AddGlobalEntry(const char* key, std::uint32_t flags, std::uint32_t extra, std::uint32_t,
                               std::uint32_t, const char*, std::uint32_t size, std::uint32_t, const void*,
                               bool) override {
    m_kEntries.push_back({"global", key, extra, flags});
    m_uiLastSize = size;
    return m_uiAnswer;
  }
  std::uint32_t AddConstantEntry(const char* key, std::uint32_t flags, std::uint32_t extra, std::uint32_t,
                                 std::uint32_t, const char*, std::uint32_t size, std::uint32_t, const void*,
                                 bool) override {
    m_kEntries.push_back({"constant", key, extra, flags});
    m_uiLastSize = size;
    return m_uiAnswer;
  }
  std::vector<RecordedEntry> m_kEntries;
  std::uint32_t m_uiAnswer = kSuccess;
  std::uint32_t m_uiLastSize = 0;
};

class RecordingShader : public NiFragmentShader {
 public:
  explicit RecordingShader(const NiMaterialDescriptor& descriptor) : NiFragmentShader(descriptor) {}
  bool IsInitialized() override { return m_bInitialized; }
  bool Initialize() override { return m_bInitialized = true; }
  bool IsReadyForPasses() const override { return true; }
  void SetApplyObjectState(bool apply) override { m_bApply = apply; }
  bool AppendRenderPass(std::uint32_t& index) override {
    if (m_uiRefusePass == m_uiPasses) {
      m_uiRefusePass = 0xFFFFFFFFu;
      return false;
    }
    index = m_uiPasses++;
    return true;
  }
  bool SetPassBlend(std::uint32_t, bool, bool, std::uint32_t, bool, std::uint32_t) override { return true; }
  bool SetPassProgram(std::uint32_t, NiGPUProgram* program, std::uint32_t& type) override {
    type = program->GetProgramType();
    ++m_uiPrograms;
    return true;
  }
  NiShaderConstantMap* GetPassConstantMap(std::uint32_t, std::uint32_t type) override {
    if (m_aspMaps[type] == nullptr) m_aspMaps[type] = new RecordingConstantMap(type);
    return m_aspMaps[type];
  }
  bool BindSampler(std::uint32_t, std::int32_t& stage, const char* semantic, const char*,
                   std::uint32_t extra) override {
    stage = 0;
    m_kSamplers.push_back(std::string(semantic) + ":" + std::to_string(extra));
    return true;
  }

  bool m_bInitialized = false;
  bool m_bApply = false;
  std::uint32_t m_uiPasses = 0;
  std::uint32_t m_uiPrograms = 0;
  std::uint32_t m_uiRefusePass = 0xFFFFFFFFu;
  NiPointer<RecordingConstantMap> m_aspMaps[3];
  std::vector<std::string> m_kSamplers;
};

class TestMaterial : public NiFragmentMaterial {
 public:
  explicit TestMaterial(NiFragmentLibrary* library, const char* name = "TestMaterial")
      : NiFragmentMaterial(library, NiFixedString(name), 26, 0, 31, false) {}

  bool BuildDescriptor(NiRenderObject*, const NiPropertySet*, const NiDynamicEffectState*,
                       NiMaterialDescriptor& descriptor) override {
    descriptor = m_kNext;
    return true;
  }
  std::uint32_t SetupRenderPasses(const NiMaterialDescriptor& descriptor, RenderPassDescriptor* passes,
                                  std::uint32_t, std::uint32_t& passCount) override {
    ++m_uiPlans;
    passCount = m_uiPassCount;
    for (std::uint32_t i = 0; i < passCount; ++i) {
      passes[i].m_kVertexDescriptor = descriptor;
      passes[i].m_kVertexDescriptor.SetIdentifier(NiFixedString("TestVertex"));
      passes[i].m_kPixelDescriptor = descriptor;
      passes[i].m_kPixelDescriptor.SetIdentifier(NiFixedString("TestPixel"));
      passes[i].m_kPixelDescriptor.SetWord(3, descriptor.GetWord(3) + 1 + i);
    }
    return 0;
  }
  // No vertex program: 4; no pixel program: 1.
  std::uint32_t CheckPrograms(NiGPUProgram* vertex, NiGPUProgram*, NiGPUProgram* pixel) override {
    std::uint32_t code = 0;
    if (vertex == nullptr) code |= RC_VERTEX_PROGRAM_FAILED;
    if (pixel == nullptr) code |= RC_PIXEL_PROGRAM_FAILED;
    return code;
  }
  NiFragmentShader* CreateShader(const NiMaterialDescriptor& descriptor) override {
    ++m_uiShadersMade;
    auto* shader = new RecordingShader(descriptor);
    shader->m_uiRefusePass = m_uiRefusePass;
    return shader;
  }
  bool InitializeShader(NiFragmentShader*, const NiMaterialDescriptor&, RenderPassDescriptor*,
                        std::uint32_t) override {
    return true;
  }
  bool BuildVertexTree(TreeContext& context, const NiMaterialDescriptor& descriptor) override {
    return BuildTree(context, descriptor, 0);
  }
  bool BuildPixelTree(TreeContext& context, const NiMaterialDescriptor& descriptor) override {
    return BuildTree(context, descriptor, 1);
  }

  bool BuildTree(TreeContext& context, const NiMaterialDescriptor& descriptor, std::uint32_t type) {
    ++m_uiTrees;
    AddDefaultNodes(context, descriptor, type);
    NiMaterialResource* position = context.m_spInput->AddOutputResource(
        NiFixedString("float4"), NiFixedString("Position"), NiFixedString(""), NiFixedString("Position"));
    NiMaterialResource* out = context.m_spOutput->AddInputResource(
        NiFixedString("float4"), NiFixedString("Position"), NiFixedString(""), NiFixedString("Position"));
    NiMaterialResource* colour = context.m_spOutput->AddInputResource(
        NiFixedString("float4"), NiFixedString("Color"), NiFixedString(""), NiFixedString("Color"));
    NiMaterialResource* diffuse = AddDefinedUniform(context.m_spUniforms, 73, 0, 1, 0);
    context.m_spGraph->Connect(position, out);
    context.m_spGraph->Connect(diffuse, colour);
    return true;
  }

  NiMaterialDescriptor m_kNext;
  std::uint32_t m_uiPlans = 0;
  std::uint32_t m_uiTrees = 0;
  std::uint32_t m_uiShadersMade = 0;
  std::uint32_t m_uiPassCount = 1;
  std::uint32_t m_uiRefusePass = 0xFFFFFFFFu;
};

// A descriptor of the test material's identifier and words.
inline NiMaterialDescriptor Descriptor(const char* identifier, std::uint32_t w0, std::uint32_t w1 = 0,
                                       std::uint32_t w2 = 0, std::uint32_t w3 = 0) {
  NiMaterialDescriptor descriptor;
  descriptor.SetIdentifier(NiFixedString(identifier));
  descriptor.SetWord(0, w0);
  descriptor.SetWord(1, w1);
  descriptor.SetWord(2, w2);
  descriptor.SetWord(3, w3);
  return descriptor;
}

}  // namespace materialtest
