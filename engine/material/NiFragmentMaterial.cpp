#include "engine/material/NiFragmentMaterial.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/main/render/NiRenderer.h"
#include "engine/main/shader/NiShaderGlobalConstant.h"
#include "engine/main/shader/NiShaderRegistry.h"
#include "engine/material/NiMaterialResourceConsumerNode.h"
#include "engine/material/NiMaterialResourceProducerNode.h"

NiImplementType(NiFragmentMaterial, NiMaterial);

namespace {

bool EqualNoCase(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
      return false;
  }
  return *a == *b;
}

const char* TextOf(const NiFixedString& text) { return text.Exists() ? text.GetText() : ""; }

// Bytes of one value of an attribute type.
std::uint32_t AttributeTypeSize(std::uint32_t code) {
  switch (code) {
    case 1:
      return 1;
    case 3:
    case 4:
      return 4;
    case 5:
      return 8;
    case 6:
      return 12;
    case 7:
    case 10:
      return 16;
    case 8:
      return 36;
    case 9:
      return 64;
    default:
      return 0;
  }
}

std::uint32_t OffsetOf(const NiFragmentMaterial::OffsetArray& offsets, std::uint32_t programType,
                       std::uint32_t objectType) {
  for (std::uint32_t i = 0; i < offsets.GetSize(); ++i) {
    const NiFragmentMaterial::PassObjectOffset& entry = offsets.GetAt(i);
    if (entry.m_uiProgramType == programType && entry.m_uiObjectType == objectType) return entry.m_uiOffset;
  }
  return 0;
}

}  // namespace

NiFragmentMaterial::RenderPassDescriptor& NiFragmentMaterial::RenderPassDescriptor::operator=(
    const RenderPassDescriptor& other) {
  if (&other == this) return *this;
  m_kVertexDescriptor = other.m_kVertexDescriptor;
  m_kGeometryDescriptor = other.m_kGeometryDescriptor;
  m_kPixelDescriptor = other.m_kPixelDescriptor;
  m_bApplyObjectState = other.m_bApplyObjectState;
  m_bSetsBlend = other.m_bSetsBlend;
  m_bAlphaBlend = other.m_bAlphaBlend;
  m_bRestartsOffsets = other.m_bRestartsOffsets;
  m_kObjectOffsets.RemoveAll();
  for (std::uint32_t i = 0; i < other.m_kObjectOffsets.GetSize(); ++i) {
    m_kObjectOffsets.Add(other.m_kObjectOffsets.GetAt(i));
  }
  m_bKeepSourceBlend = other.m_bKeepSourceBlend;
  m_bKeepDestinationBlend = other.m_bKeepDestinationBlend;
  m_uiSourceBlend = other.m_uiSourceBlend;
  m_uiDestinationBlend = other.m_uiDestinationBlend;
  return *this;
}

NiFragmentMaterial::NiFragmentMaterial(NiFragmentLibrary* library, const NiFixedString& name,
                                       std::uint16_t vertexVersion, std::uint16_t geometryVersion,
                                       std::uint16_t pixelVersion, bool useRendererCaches)
    : NiMaterial(name),
      m_usVertexVersion(vertexVersion),
      m_usGeometryVersion(geometryVersion),
      m_usPixelVersion(pixelVersion) {
  for (std::uint32_t i = 0; i < kBucketCount; ++i) {
    m_akShaders[i].SetGrowStep(0);
    m_akFailures[i].SetGrowStep(0);
  }
  m_kLibraries.Add(library);
  if (useRendererCaches && NiRenderer::GetRenderer() != nullptr)
    NiRenderer::GetRenderer()->SetupProgramCache(this);
}

NiFragmentMaterial::~NiFragmentMaterial() = default;

bool NiFragmentMaterial::IsShaderCurrent(const NiShader* shader) const {
  const auto* fragment = NiDynamicCast<NiFragmentShader>(shader);
  return fragment != nullptr && FindCachedShader(fragment->GetMaterialDescriptor()) == fragment;
}

NiShader* NiFragmentMaterial::GetCurrentShader(NiRenderObject* geometry, const NiSkinInstance*,
                                               const NiPropertySet* properties, std::uint32_t) {
  return GetShaderForObject(geometry, properties, nullptr);
}

bool NiFragmentMaterial::IsShaderUpToDate(const NiShader* shader, NiRenderObject* object,
                                          const NiPropertySet* properties,
                                          const NiDynamicEffectState* effects) {
  const auto* fragment = NiDynamicCast<NiFragmentShader>(shader);
  if (fragment == nullptr) return false;
  NiMaterialDescriptor descriptor;
  BuildDescriptor(object, properties, effects, descriptor);
  return fragment->GetMaterialDescriptor() == descriptor;
}

NiShader* NiFragmentMaterial::GetShaderForObject(NiRenderObject* object, const NiPropertySet* properties,
                                                 const NiDynamicEffectState* effects) {
  NiMaterialDescriptor descriptor;
  if (!BuildDescriptor(object, properties, effects, descriptor)) return nullptr;
  return AcquireShader(descriptor);
}

bool NiFragmentMaterial::PrepareShader(const NiMaterialDescriptor& descriptor) {
  return AcquireShader(descriptor) != nullptr;
}

bool NiFragmentMaterial::PrepareShaderForObject(NiRenderObject* object, const NiPropertySet* properties,
                                                const NiDynamicEffectState* effects) {
  NiMaterialDescriptor descriptor;
  if (!BuildDescriptor(object, properties, effects, descriptor)) return false;
  return PrepareShader(descriptor);
}

void NiFragmentMaterial::DropCachedShaders() {
  for (std::uint32_t i = 0; i < kBucketCount; ++i) {
    m_akShaders[i].RemoveAll();
    m_akFailures[i].RemoveAll();
  }
  for (NiGPUProgramCachePtr& cache : m_aspProgramCaches) {
    if (cache != nullptr) cache->Clear();
  }
}

void NiFragmentMaterial::SetProgramDirectory(const char* directory) {
  const NiFixedString text(directory);
  for (NiGPUProgramCachePtr& cache : m_aspProgramCaches) {
    if (cache != nullptr) cache->SetWorkingDirectory(text.GetText());
  }
}

void NiFragmentMaterial::SetProgramCache(NiGPUProgramCache* cache, std::uint32_t programType) {
  if (programType >= kProgramTypes) return;
  if (m_aspProgramCaches[programType] != cache) {
    for (std::uint32_t i = 0; i < kBucketCount; ++i) m_akShaders[i].RemoveAll();
  }
  m_aspProgramCaches[programType] = cache;
}

NiGPUProgramCache* NiFragmentMaterial::GetProgramCache(std::uint32_t programType) const {
  return programType < kProgramTypes ? m_aspProgramCaches[programType].Get() : nullptr;
}

void NiFragmentMaterial::LoadProgramCaches() {
  for (NiGPUProgramCachePtr& cache : m_aspProgramCaches) {
    if (cache != nullptr) cache->Load();
  }
}

std::uint32_t NiFragmentMaterial::GetProgramVersion(std::uint32_t programType) const {
  std::uint32_t version = 0;
  if (programType == NiGPUProgram::PROGRAM_VERTEX) version = m_usVertexVersion;
  if (programType == NiGPUProgram::PROGRAM_PIXEL) version = m_usPixelVersion;
  if (programType == NiGPUProgram::PROGRAM_GEOMETRY) version = m_usGeometryVersion;
  version <<= 16;
  for (std::uint32_t i = 0; i < m_kLibraries.GetSize(); ++i) {
    const NiFragmentLibrary* library = m_kLibraries.GetAt(i);
    if (library != nullptr) version += library->GetVersion();
  }
  return version;
}

std::uint32_t NiFragmentMaterial::AddFallback(FallbackFunction function) {
  return static_cast<std::uint32_t>(m_kFallbacks.Add(function));
}

NiFragmentShader* NiFragmentMaterial::FindCachedShader(const NiMaterialDescriptor& descriptor) const {
  const NiTValueArray<NiFragmentShaderPtr>& bucket = m_akShaders[HashDescriptor(descriptor) % kBucketCount];
  for (std::uint32_t i = 0; i < bucket.GetSize(); ++i) {
    NiFragmentShader* shader = bucket.GetAt(i);
    if (shader != nullptr && shader->GetMaterialDescriptor() == descriptor) return shader;
  }
  return nullptr;
}

void NiFragmentMaterial::CacheShader(NiFragmentShader* shader) {
  if (shader == nullptr) return;
  m_akShaders[HashDescriptor(shader->GetMaterialDescriptor()) % kBucketCount].Add(shader);
}

bool NiFragmentMaterial::IsKnownFailure(const NiMaterialDescriptor& descriptor) const {
  const NiTValueArray<NiMaterialDescriptor>& bucket = m_akFailures[HashDescriptor(descriptor) % kBucketCount];
  for (std::uint32_t i = 0; i < bucket.GetSize(); ++i) {
    if (bucket.GetAt(i) == descriptor) return true;
  }
  return false;
}

void NiFragmentMaterial::RememberFailure(const NiMaterialDescriptor& descriptor) {
  m_akFailures[HashDescriptor(descriptor) % kBucketCount].Add(descriptor);
}

std::uint32_t NiFragmentMaterial::GetCachedShaderCount() const {
  std::uint32_t count = 0;
  for (const auto& bucket : m_akShaders) count += bucket.GetCount();
  return count;
}

std::uint32_t NiFragmentMaterial::GetFailureCount() const {
  std::uint32_t count = 0;
  for (const auto& bucket : m_akFailures) count += bucket.GetSize();
  return count;
}

NiShader* NiFragmentMaterial::AcquireShader(const NiMaterialDescriptor& descriptor) {
  if (NiFragmentShader* cached = FindCachedShader(descriptor)) return cached;
  if (IsKnownFailure(descriptor)) return nullptr;

  auto* passes = new (std::nothrow) RenderPassDescriptor[m_uiMaxPassCount];
  if (passes == nullptr) return nullptr;
  NiMaterialDescriptor working = descriptor;
  FallbackFunction current = nullptr;
  std::uint32_t nextFallback = 0;
  std::uint32_t data = 0;
  std::uint32_t passCount = 0;
  bool reconfigure = true;
  bool failedOnce = false;
  NiFragmentShaderPtr result;

  for (;;) {
    if (reconfigure) {
      current = nullptr;
      while (nextFallback < m_kFallbacks.GetSize()) {
        FallbackFunction candidate = m_kFallbacks.GetAt(nextFallback++);
        if (candidate != nullptr) {
          current = candidate;
          break;
        }
      }
      reconfigure = false;
      data = 0;
      for (std::uint32_t i = 0; i < m_uiMaxPassCount; ++i) {
        passes[i].m_bSetsBlend = false;
        passes[i].m_bAlphaBlend = false;
        passes[i].m_bRestartsOffsets = false;
        passes[i].m_kObjectOffsets.RemoveAll();
        passes[i].m_uiSourceBlend = 6;
        passes[i].m_uiDestinationBlend = 7;
      }
      if (SetupRenderPasses(working, passes, m_uiMaxPassCount, passCount) != 0) break;
    }
    if (failedOnce && current == nullptr) break;
    if (passCount == 0 || passCount > m_uiMaxPassCount) break;

    NiFragmentShaderPtr shader = CreateShader(working);
    if (shader == nullptr) break;
    if (!InitializeShader(shader, working, passes, passCount)) break;
    shader->SetApplyObjectState(passes[0].m_bApplyObjectState);

    bool passFailed = false;
    bool blendRefused = false;
    for (std::uint32_t i = 0; i < passCount; ++i) {
      std::uint32_t shaderPass = 0;
      if (!shader->AppendRenderPass(shaderPass)) continue;
      const RenderPassDescriptor& pass = passes[i];
      if (pass.m_bSetsBlend &&
          !shader->SetPassBlend(shaderPass, pass.m_bAlphaBlend, pass.m_bKeepSourceBlend, pass.m_uiSourceBlend,
                                pass.m_bKeepDestinationBlend, pass.m_uiDestinationBlend)) {
        blendRefused = true;
        break;
      }
      const std::uint32_t code =
          SetupPassPrograms(pass.m_kVertexDescriptor, pass.m_kGeometryDescriptor, pass.m_kPixelDescriptor,
                            pass.m_kObjectOffsets, shader, shaderPass);
      if (code != 0) {
        passFailed = true;
        failedOnce = true;
        if (current != nullptr &&
            !current(&working, code, shaderPass, passes, m_uiMaxPassCount, passCount, data)) {
          reconfigure = true;
        }
        break;
      }
    }
    if (blendRefused) break;
    if (passFailed) continue;
    if (!shader->IsInitialized()) shader->Initialize();
    CacheShader(shader);
    result = shader;
    break;
  }
  delete[] passes;
  if (result == nullptr) {
    RememberFailure(descriptor);
    return nullptr;
  }
  return result;
}

std::uint32_t NiFragmentMaterial::SetupPassPrograms(const NiMaterialDescriptor& vertex,
                                                    const NiMaterialDescriptor& geometry,
                                                    const NiMaterialDescriptor& pixel,
                                                    const OffsetArray& offsets, NiFragmentShader* shader,
                                                    std::uint32_t passIndex) {
  if (shader == nullptr || !shader->IsReadyForPasses()) return RC_PASS_SETUP_FAILED;
  ResourceArray uniforms[kProgramTypes];
  NiGPUProgramPtr programs[kProgramTypes];
  programs[NiGPUProgram::PROGRAM_VERTEX] = GetProgram(NiGPUProgram::PROGRAM_VERTEX, vertex, uniforms[0]);
  programs[NiGPUProgram::PROGRAM_GEOMETRY] =
      GetProgram(NiGPUProgram::PROGRAM_GEOMETRY, geometry, uniforms[2]);
  programs[NiGPUProgram::PROGRAM_PIXEL] = GetProgram(NiGPUProgram::PROGRAM_PIXEL, pixel, uniforms[1]);
  const std::uint32_t code = CheckPrograms(programs[0], programs[2], programs[1]);
  if (code != 0) return code;
  const std::uint32_t order[] = {NiGPUProgram::PROGRAM_VERTEX, NiGPUProgram::PROGRAM_PIXEL,
                                 NiGPUProgram::PROGRAM_GEOMETRY};
  for (std::uint32_t type : order) {
    if (programs[type] == nullptr) continue;
    std::uint32_t reported = type;
    if (!shader->SetPassProgram(passIndex, programs[type], reported)) return RC_PASS_SETUP_FAILED;
    NiShaderConstantMap* map = shader->GetPassConstantMap(passIndex, reported);
    if (map == nullptr) return RC_CONSTANT_MAP_FAILED;
    for (std::uint32_t i = 0; i < uniforms[type].GetSize(); ++i) {
      const NiMaterialResource* resource = uniforms[type].GetAt(i);
      if (resource == nullptr) continue;
      if (!AddResourceToConstantMap(shader, map, resource, vertex, geometry, pixel, offsets, passIndex,
                                    reported)) {
        return RC_CONSTANT_MAP_FAILED;
      }
    }
  }
  return RC_SUCCESS;
}

NiGPUProgram* NiFragmentMaterial::GetProgram(std::uint32_t programType,
                                             const NiMaterialDescriptor& descriptor,
                                             ResourceArray& uniforms) {
  NiGPUProgramCache* cache = GetProgramCache(programType);
  if (cache == nullptr) return nullptr;
  char name[NiMaterialDescriptor::kNameBufferSize];
  descriptor.GetProgramName(name);
  const NiFixedString programName(name);
  bool failed = false;
  if (NiGPUProgram* program = cache->FindProgram(programName, uniforms, failed)) return program;
  if (failed) return nullptr;

  TreeContext context;
  context.m_spGraph =
      new NiMaterialGraph(NiFixedString(cache->GetPlatform()), NiFixedString(cache->GetLanguage()),
                          &cache->GetCompatibleProfiles());
  if (context.m_spGraph == nullptr) return nullptr;
  bool built = false;
  if (programType == NiGPUProgram::PROGRAM_VERTEX) built = BuildVertexTree(context, descriptor);
  if (programType == NiGPUProgram::PROGRAM_PIXEL) built = BuildPixelTree(context, descriptor);
  if (programType == NiGPUProgram::PROGRAM_GEOMETRY) built = BuildGeometryTree(context, descriptor);
  if (!built || context.m_spGraph->GetNodeCount() == 0) return nullptr;
  NiGPUProgram* program = CompileProgram(context, name, programType, uniforms);
  if (program == nullptr) MarkProgramFailed(programType, descriptor);
  return program;
}

NiGPUProgram* NiFragmentMaterial::CompileProgram(TreeContext& context, const char* programName,
                                                 std::uint32_t programType, ResourceArray& uniforms) {
  NiGPUProgramCache* cache = GetProgramCache(programType);
  if (cache == nullptr || context.m_spGraph == nullptr) return nullptr;
  NiCowString text;
  if (!context.m_spGraph->Generate(text, programName, programType, uniforms)) return nullptr;
  return cache->GenerateProgram(programName, static_cast<NiGPUProgram::ProgramType>(programType),
                                text.GetText(), uniforms);
}

void NiFragmentMaterial::MarkProgramFailed(std::uint32_t programType,
                                           const NiMaterialDescriptor& descriptor) {
  NiGPUProgramCache* cache = GetProgramCache(programType);
  if (cache == nullptr) return;
  char name[NiMaterialDescriptor::kNameBufferSize];
  descriptor.GetProgramName(name);
  cache->MarkFailed(NiFixedString(name));
}

NiMaterialFragmentNode* NiFragmentMaterial::FindFragment(const NiFixedString& name) const {
  for (std::uint32_t i = 0; i < m_kLibraries.GetSize(); ++i) {
    const NiFragmentLibrary* library = m_kLibraries.GetAt(i);
    if (library == nullptr) continue;
    if (NiMaterialFragmentNode* node = library->GetFragment(name, true)) return node;
  }
  return nullptr;
}

std::uint32_t NiFragmentMaterial::GetPreviousObjectOffset(std::uint32_t objectType,
                                                          const RenderPassDescriptor* passes,
                                                          std::uint32_t passIndex) {
  std::uint32_t largest = 0;
  if (passes == nullptr) return 0;
  for (std::uint32_t i = passIndex; i-- > 0;) {
    const OffsetArray& offsets = passes[i].m_kObjectOffsets;
    for (std::uint32_t k = 0; k < offsets.GetSize(); ++k) {
      const PassObjectOffset& entry = offsets.GetAt(k);
      if (entry.m_uiObjectType == objectType && entry.m_uiOffset > largest) largest = entry.m_uiOffset;
    }
    if (passes[i].m_bRestartsOffsets) break;
  }
  return largest;
}

// --- Uniform vocabulary ---------------------------------------------------------------------------

std::uint32_t NiFragmentMaterial::GetTypeCode(const char* typeName) const {
  struct Row {
    const char* name;
    std::uint32_t code;
  };
  static constexpr Row kRows[] = {{"bool", 1},     {"int", 3},     {"uint", 3},   {"float", 4},
                                  {"float2", 5},   {"float3", 6},  {"float4", 7}, {"float3x3", 8},
                                  {"float4x4", 9}, {"sampler", 11}};
  for (const Row& row : kRows) {
    if (EqualNoCase(typeName, row.name)) return row.code;
  }
  return 0;
}

NiFixedString NiFragmentMaterial::GetTypeName(std::uint32_t code) const {
  switch (code) {
    case 1:
      return NiFixedString("bool");
    case 3:
      return NiFixedString("int");
    case 4:
      return NiFixedString("float");
    case 5:
      return NiFixedString("float2");
    case 6:
      return NiFixedString("float3");
    case 7:
    case 10:
      return NiFixedString("float4");
    case 8:
      return NiFixedString("BONEMATRIX_TYPE");
    case 9:
      return NiFixedString("float4x4");
    case 11:
      return NiFixedString("sampler");
    default:
      return NiFixedString("");
  }
}

NiFixedString NiFragmentMaterial::GetUVSetName(std::uint32_t index) const {
  char name[32];
  std::snprintf(name, sizeof(name), "UVSet%d", static_cast<int>(index));
  return NiFixedString(name);
}

bool NiFragmentMaterial::AddDefaultNodes(TreeContext& context, const NiMaterialDescriptor&,
                                         std::uint32_t programType) {
  const char* input = "";
  const char* output = "";
  const char* storage = "";
  if (programType == NiGPUProgram::PROGRAM_VERTEX) {
    input = "VertexIn";
    output = "VertexOut";
    storage = "Vertex";
  } else if (programType == NiGPUProgram::PROGRAM_PIXEL) {
    input = "PixelIn";
    output = "PixelOut";
    storage = "Pixel";
  } else if (programType == NiGPUProgram::PROGRAM_GEOMETRY) {
    input = "GeometryIn";
    output = "GeometryOut";
    storage = "Geometry";
  }
  const NiFixedString storageText(storage);
  context.m_spInput = new NiMaterialResourceProducerNode(NiFixedString(input), storageText);
  context.m_spUniforms =
      new NiMaterialResourceProducerNode(NiFixedString("Uniforms"), NiFixedString("Uniform"));
  context.m_spStatics = new NiMaterialResourceProducerNode(NiFixedString("Statics"), NiFixedString("Static"));
  context.m_spOutput = new NiMaterialResourceConsumerNode(NiFixedString(output), storageText);
  if (context.m_spGraph != nullptr) {
    context.m_spGraph->AddNode(context.m_spInput);
    context.m_spGraph->AddNode(context.m_spUniforms);
    context.m_spGraph->AddNode(context.m_spStatics);
    context.m_spGraph->AddNode(context.m_spOutput);
  }
  return true;
}

NiMaterialResource* NiFragmentMaterial::AddTextureSampler(TreeContext& context, const char* mapName,
                                                          std::uint32_t kind, std::uint32_t index,
                                                          std::uint32_t objectType) {
  if (context.m_spUniforms == nullptr || mapName == nullptr) return nullptr;
  char variable[256];
  if (index == 0) {
    std::snprintf(variable, sizeof(variable), "%s", mapName);
  } else {
    std::snprintf(variable, sizeof(variable), "%s%u", mapName, index);
  }
  return context.m_spUniforms->AddOutputResource(
      NiFixedString(kind == 1 ? "samplerCUBE" : "sampler2D"), NiFixedString(mapName), NiFixedString(""),
      NiFixedString(variable), 1, SOURCE_DEFINED, objectType, index);
}

NiMaterialResource* NiFragmentMaterial::AddDefinedUniform(NiMaterialNode* node, std::uint32_t mappingId,
                                                          std::uint32_t registerCount, std::uint32_t count,
                                                          std::uint32_t extraData) {
  if (node == nullptr) return nullptr;
  NiFixedString name;
  NiShaderConstantMap::GetDefinedMappingName(mappingId, name);
  char variable[256];
  std::snprintf(variable, sizeof(variable), "g_%s", TextOf(name));
  return node->AddOutputResource(
      GetTypeName(NiShaderConstantMap::GetDefinedMappingType(mappingId, registerCount)), name,
      NiFixedString(""), NiFixedString(variable), count, SOURCE_DEFINED, 0, extraData);
}

NiMaterialResource* NiFragmentMaterial::AddObjectUniform(NiMaterialNode* node, std::uint32_t mappingId,
                                                         std::uint32_t objectType, std::uint32_t objectIndex,
                                                         const char* prefix, std::uint32_t count) {
  if (node == nullptr) return nullptr;
  NiFixedString name;
  if (!NiShaderConstantMap::GetObjectMappingName(mappingId, name)) return nullptr;
  if (prefix == nullptr) prefix = "";
  char variable[256];
  if (objectIndex == 1) {
    std::snprintf(variable, sizeof(variable), "g_%s%s", prefix, TextOf(name));
  } else {
    std::snprintf(variable, sizeof(variable), "g_%s%s%u", prefix, TextOf(name), objectIndex);
  }
  return node->AddOutputResource(GetTypeName(NiShaderConstantMap::GetObjectValues(mappingId).m_uiType), name,
                                 NiFixedString(""), NiFixedString(variable), count, SOURCE_OBJECT, objectType,
                                 objectIndex);
}

NiMaterialResource* NiFragmentMaterial::AddGlobalUniform(NiMaterialNode* node, const char* name,
                                                         std::uint32_t code, std::uint32_t count) {
  if (node == nullptr) return nullptr;
  const NiFixedString text(name);
  return node->AddOutputResource(GetTypeName(code), text, NiFixedString(""), text, count, SOURCE_GLOBAL, 0,
                                 0);
}

NiMaterialResource* NiFragmentMaterial::AddConstantUniform(NiMaterialNode* node, const char* name,
                                                           std::uint32_t code, std::uint32_t count) {
  if (node == nullptr) return nullptr;
  const NiFixedString text(name);
  return node->AddOutputResource(GetTypeName(code), text, NiFixedString(""), text, count, SOURCE_CONSTANT, 0,
                                 0);
}

bool NiFragmentMaterial::AddResourceToConstantMap(NiFragmentShader* shader, NiShaderConstantMap* map,
                                                  const NiMaterialResource* resource,
                                                  const NiMaterialDescriptor&, const NiMaterialDescriptor&,
                                                  const NiMaterialDescriptor&, const OffsetArray& offsets,
                                                  std::uint32_t passIndex, std::uint32_t programType) {
  if (map == nullptr || resource == nullptr) return false;
  std::uint32_t extra = resource->GetExtraData();
  if (resource->GetCount() > 1) extra += resource->GetCount() << 16;
  const char* type = TextOf(resource->GetType());
  const char* semantic = TextOf(resource->GetSemantic());
  const char* variable = TextOf(resource->GetVariable());
  switch (resource->GetSource()) {
    case SOURCE_OBJECT:
      return map->AddObjectEntry(
                 semantic, 0, variable,
                 resource->GetExtraData() + OffsetOf(offsets, programType, resource->GetObjectType()),
                 resource->GetObjectType()) == NiShaderConstantMap::kSuccess;
    case SOURCE_DEFINED: {
      if (EqualNoCase(type, "sampler2D") || EqualNoCase(type, "samplerCUBE")) {
        if (shader == nullptr) return false;
        std::int32_t stage = -1;
        const std::uint32_t offset =
            resource->GetObjectType() != 0 ? OffsetOf(offsets, programType, resource->GetObjectType()) : 0;
        return shader->BindSampler(passIndex, stage, semantic, variable, resource->GetExtraData() + offset);
      }
      return map->AddDefinedEntry(semantic, extra, 0, variable) == NiShaderConstantMap::kSuccess;
    }
    case SOURCE_GLOBAL:
    case SOURCE_CONSTANT: {
      if (EqualNoCase(type, "sampler")) return false;
      const std::uint32_t code = GetTypeCode(type);
      const std::uint32_t entryType =
          resource->GetCount() == 1 ? code : NiShaderConstantMap::ATTRIB_TYPE_ARRAY;
      const std::uint32_t size = AttributeTypeSize(code);
      const std::uint32_t total = size * resource->GetCount();
      if (resource->GetSource() == SOURCE_CONSTANT) {
        return map->AddConstantEntry(variable, entryType, extra, 0, 0, variable, total, size, nullptr,
                                     false) == NiShaderConstantMap::kSuccess;
      }
      const NiFixedString name(variable);
      NiShaderRegistry::AddGlobalConstant(name, entryType, total, nullptr);
      const NiShaderGlobalConstant* global = NiShaderRegistry::FindGlobalConstant(name);
      const std::uint32_t answer =
          map->AddGlobalEntry(variable, entryType, extra, 0, 0, variable, total, size,
                              global != nullptr ? global->GetData() : nullptr, false);
      NiShaderRegistry::RemoveGlobalConstant(name);
      return answer == NiShaderConstantMap::kSuccess;
    }
    default:
      return false;
  }
}
