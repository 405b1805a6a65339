#pragma once
// The base of the materials that build their shaders from shader
// fragments. A render object's state becomes a material descriptor; the
// material answers the shader it made for an equal descriptor, or plans
// render passes, finds or builds each pass's programs (the program cache
// of their type by program name, else a node graph, its program text and
// a compile by the cache), registers each program's uniforms in the pass's
// constant maps and, when a pass fails, lets a chain of fallback functions
// rewrite the passes. A descriptor for which nothing could be made is
// remembered until the cached shaders are dropped.
#include <cstdint>

#include "engine/main/shader/NiFragmentLibrary.h"
#include "engine/main/shader/NiGPUProgram.h"
#include "engine/main/shader/NiGPUProgramCache.h"
#include "engine/main/shader/NiMaterial.h"
#include "engine/main/shader/NiTValueArray.h"
#include "engine/material/NiFragmentShader.h"
#include "engine/material/NiMaterialDescriptor.h"
#include "engine/material/NiMaterialGraph.h"
#include "engine/material/NiShaderConstantMap.h"

class NiDynamicEffectState;
class NiMaterialResourceProducerNode;
class NiMaterialResourceConsumerNode;

class NiFragmentMaterial : public NiMaterial {
  NiDeclareType

      public : using ResourceArray = NiTValueArray<NiMaterialResourcePtr>;

  static constexpr std::uint32_t kBucketCount = 37;
  static constexpr std::uint32_t kMaxPassCount = 10;
  static constexpr std::uint32_t kProgramTypes = 3;

  enum ReturnCode : std::uint32_t {
    RC_SUCCESS = 0,
    RC_PIXEL_PROGRAM_FAILED = 1,
    RC_VERTEX_PROGRAM_FAILED = 4,
    RC_PASS_SETUP_FAILED = 16,
    RC_CONSTANT_MAP_FAILED = 32,
  };

  // The source of a uniform resource.
  enum Source : std::uint32_t {
    SOURCE_NONE = 0,
    SOURCE_OBJECT = 1,
    SOURCE_DEFINED = 2,
    SOURCE_LITERAL = 3,
    SOURCE_GLOBAL = 4,
    SOURCE_CONSTANT = 5,
  };

  struct PassObjectOffset {
    std::uint32_t m_uiProgramType = 0;
    std::uint32_t m_uiObjectType = 0;
    std::uint32_t m_uiOffset = 0;
    bool operator==(const PassObjectOffset& other) const {
      return m_uiProgramType == other.m_uiProgramType && m_uiObjectType == other.m_uiObjectType &&
             m_uiOffset == other.m_uiOffset;
    }
  };
  using OffsetArray = NiTValueArray<PassObjectOffset>;

  struct RenderPassDescriptor {
    RenderPassDescriptor() = default;
    RenderPassDescriptor(const RenderPassDescriptor& other) { *this = other; }
    RenderPassDescriptor& operator=(const RenderPassDescriptor& other);

    NiMaterialDescriptor m_kVertexDescriptor;
    NiMaterialDescriptor m_kGeometryDescriptor;
    NiMaterialDescriptor m_kPixelDescriptor;
    bool m_bApplyObjectState = false;
    bool m_bSetsBlend = false;
    bool m_bAlphaBlend = false;
    bool m_bRestartsOffsets = false;
    OffsetArray m_kObjectOffsets{0};
    bool m_bKeepSourceBlend = false;
    bool m_bKeepDestinationBlend = false;
    std::uint32_t m_uiSourceBlend = 6;
    std::uint32_t m_uiDestinationBlend = 7;
  };

  // Rewrites the passes after a failure; true when it changed something
  // worth trying again. `data` is its own state (0 on the first call for a
  // descriptor).
  using FallbackFunction = bool (*)(NiMaterialDescriptor* descriptor, std::uint32_t code,
                                    std::uint32_t failedPass, RenderPassDescriptor* passes,
                                    std::uint32_t maxPassCount, std::uint32_t& passCount,
                                    std::uint32_t& data);

  // What a graph builder works on.
  struct TreeContext {
    NiMaterialGraphPtr m_spGraph;
    NiMaterialNodePtr m_spStatics;
    NiMaterialNodePtr m_spUniforms;
    NiMaterialNodePtr m_spInput;
    NiMaterialNodePtr m_spOutput;
    NiTValueArray<std::uint32_t> m_kValues{1};
  };

  // With `useRendererCaches` the current renderer (if any) gives the
  // material its program caches.
  NiFragmentMaterial(NiFragmentLibrary* library, const NiFixedString& name, std::uint16_t vertexVersion,
                     std::uint16_t geometryVersion, std::uint16_t pixelVersion, bool useRendererCaches);
  ~NiFragmentMaterial() override;

  // --- The material's operations ----------------------------------------------------------------
  bool IsShaderCurrent(const NiShader* shader) const override;
  NiShader* GetCurrentShader(NiRenderObject* geometry, const NiSkinInstance* skin,
                             const NiPropertySet* properties, std::uint32_t implementation) override;
  void UnloadShaders() override { DropCachedShaders(); }

  virtual bool IsShaderUpToDate(const NiShader* shader, NiRenderObject* object,
                                const NiPropertySet* properties, const NiDynamicEffectState* effects);
  virtual NiShader* GetShaderForObject(NiRenderObject* object, const NiPropertySet* properties,
                                       const NiDynamicEffectState* effects);
  // Empties the shader buckets and the failure buckets, then clears every
  // program cache, so a changed device is asked again.
  virtual void DropCachedShaders();
  virtual void SetProgramDirectory(const char* directory);
  virtual bool PrepareShader(const NiMaterialDescriptor& descriptor);
  virtual bool PrepareShaderForObject(NiRenderObject* object, const NiPropertySet* properties,
                                      const NiDynamicEffectState* effects);
  virtual void SetProgramCache(NiGPUProgramCache* cache, std::uint32_t programType);
  virtual NiGPUProgramCache* GetProgramCache(std::uint32_t programType) const;
  virtual void LoadProgramCaches();
  virtual void AddDefaultFallbacks() {}
  virtual std::uint32_t HashDescriptor(const NiMaterialDescriptor& descriptor) const {
    return descriptor.Hash37();
  }

  // --- Uniform vocabulary -------------------------------------------------------------------------
  virtual std::uint32_t GetTypeCode(const char* typeName) const;
  virtual NiFixedString GetTypeName(std::uint32_t code) const;

  virtual bool BuildDescriptor(NiRenderObject* object, const NiPropertySet* properties,
                               const NiDynamicEffectState* effects, NiMaterialDescriptor& descriptor) = 0;
  virtual NiShader* AcquireShader(const NiMaterialDescriptor& descriptor);
  virtual NiGPUProgram* CompileProgram(TreeContext& context, const char* programName,
                                       std::uint32_t programType, ResourceArray& uniforms);
  virtual std::uint32_t SetupPassPrograms(const NiMaterialDescriptor& vertex,
                                          const NiMaterialDescriptor& geometry,
                                          const NiMaterialDescriptor& pixel, const OffsetArray& offsets,
                                          NiFragmentShader* shader, std::uint32_t passIndex);
  virtual bool BuildVertexTree(TreeContext& context, const NiMaterialDescriptor& descriptor) { return false; }
  virtual bool BuildGeometryTree(TreeContext& context, const NiMaterialDescriptor& descriptor) {
    return false;
  }
  virtual bool BuildPixelTree(TreeContext& context, const NiMaterialDescriptor& descriptor) { return false; }
  virtual std::uint32_t SetupRenderPasses(const NiMaterialDescriptor& descriptor,
                                          RenderPassDescriptor* passes, std::uint32_t maxPassCount,
                                          std::uint32_t& passCount) = 0;
  virtual std::uint32_t CheckPrograms(NiGPUProgram* vertex, NiGPUProgram* geometry, NiGPUProgram* pixel) = 0;
  virtual bool AddResourceToConstantMap(NiFragmentShader* shader, NiShaderConstantMap* map,
                                        const NiMaterialResource* resource,
                                        const NiMaterialDescriptor& vertex,
                                        const NiMaterialDescriptor& geometry,
                                        const NiMaterialDescriptor& pixel, const OffsetArray& offsets,
                                        std::uint32_t passIndex, std::uint32_t programType);
  virtual NiFragmentShader* CreateShader(const NiMaterialDescriptor& descriptor) = 0;
  virtual bool InitializeShader(NiFragmentShader* shader, const NiMaterialDescriptor& descriptor,
                                RenderPassDescriptor* passes, std::uint32_t passCount) = 0;
  // "UVSet%d".
  virtual NiFixedString GetUVSetName(std::uint32_t index) const;
  virtual NiMaterialResource* AddTextureSampler(TreeContext& context, const char* mapName, std::uint32_t kind,
                                                std::uint32_t index, std::uint32_t objectType);
  virtual bool AddDefaultNodes(TreeContext& context, const NiMaterialDescriptor& descriptor,
                               std::uint32_t programType);
  virtual NiMaterialResource* AddDefinedUniform(NiMaterialNode* node, std::uint32_t mappingId,
                                                std::uint32_t registerCount, std::uint32_t count,
                                                std::uint32_t extraData);
  virtual NiMaterialResource* AddObjectUniform(NiMaterialNode* node, std::uint32_t mappingId,
                                               std::uint32_t objectType, std::uint32_t objectIndex,
                                               const char* prefix, std::uint32_t count);
  virtual NiMaterialResource* AddGlobalUniform(NiMaterialNode* node, const char* name, std::uint32_t code,
                                               std::uint32_t count);
  virtual NiMaterialResource* AddConstantUniform(NiMaterialNode* node, const char* name, std::uint32_t code,
                                                 std::uint32_t count);
  // A clone of the first library's fragment of that name; null when none.
  virtual NiMaterialFragmentNode* FindFragment(const NiFixedString& name) const;

  // --- Non-virtual operations ---------------------------------------------------------------------
  // The type's version in the upper half plus the sum of the libraries'.
  std::uint32_t GetProgramVersion(std::uint32_t programType) const;
  std::uint32_t AddFallback(FallbackFunction function);
  bool AddLibrary(NiFragmentLibrary* library) { return library != nullptr && m_kLibraries.Add(library) >= 0; }
  NiGPUProgram* GetProgram(std::uint32_t programType, const NiMaterialDescriptor& descriptor,
                           ResourceArray& uniforms);
  void MarkProgramFailed(std::uint32_t programType, const NiMaterialDescriptor& descriptor);
  NiFragmentShader* FindCachedShader(const NiMaterialDescriptor& descriptor) const;
  void CacheShader(NiFragmentShader* shader);
  bool IsKnownFailure(const NiMaterialDescriptor& descriptor) const;
  void RememberFailure(const NiMaterialDescriptor& descriptor);
  std::uint32_t GetMaxPassCount() const { return m_uiMaxPassCount; }
  std::uint32_t GetCachedShaderCount() const;
  std::uint32_t GetFailureCount() const;

  static std::uint32_t GetPreviousObjectOffset(std::uint32_t objectType, const RenderPassDescriptor* passes,
                                               std::uint32_t passIndex);

 private:
  NiTValueArray<NiFragmentLibraryPtr> m_kLibraries{0};
  NiGPUProgramCachePtr m_aspProgramCaches[kProgramTypes];
  NiTValueArray<NiFragmentShaderPtr> m_akShaders[kBucketCount];
  NiTValueArray<NiMaterialDescriptor> m_akFailures[kBucketCount];
  NiTValueArray<FallbackFunction> m_kFallbacks{1};
  std::uint32_t m_uiMaxPassCount = kMaxPassCount;
  std::uint16_t m_usVertexVersion;
  std::uint16_t m_usGeometryVersion;
  std::uint16_t m_usPixelVersion;
};

using NiFragmentMaterialPtr = NiPointer<NiFragmentMaterial>;
