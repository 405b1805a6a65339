#include "engine/renderers/dx9/NiDX9RecordingDevice.h"

#include <algorithm>
#include <cstring>

#include "engine/renderers/dx9/NiDX9SystemDesc.h"

namespace {

enum ObjectKind : std::uint32_t {
  KIND_SURFACE,
  KIND_TEXTURE,
  KIND_CUBE,
  KIND_VERTEX_BUFFER,
  KIND_INDEX_BUFFER
};

// Bytes of one level of a surface of the format.
std::size_t LevelBytes(std::uint32_t format, std::uint32_t width, std::uint32_t height) {
  if (format == dx9::FMT_DXT1 || format == dx9::FMT_DXT3 || format == dx9::FMT_DXT5) {
    const std::size_t blocks = std::size_t{(width + 3) / 4} * ((height + 3) / 4);
    return blocks * (format == dx9::FMT_DXT1 ? 8 : 16);
  }
  const std::int32_t bits = NiDX9SystemDesc::GetBitsPerPixel(format);
  const std::size_t bytes = bits > 0 ? static_cast<std::size_t>(bits) / 8 : 4;
  return bytes * width * height;
}

// The pitch of one row, DXT rows being rows of 4x4 blocks.
std::int32_t RowPitch(std::uint32_t format, std::uint32_t width) {
  if (format == dx9::FMT_DXT1 || format == dx9::FMT_DXT3 || format == dx9::FMT_DXT5) {
    return static_cast<std::int32_t>((width + 3) / 4 * (format == dx9::FMT_DXT1 ? 8 : 16));
  }
  const std::int32_t bits = NiDX9SystemDesc::GetBitsPerPixel(format);
  return static_cast<std::int32_t>((bits > 0 ? bits / 8 : 4) * width);
}

}  // namespace

struct NiDX9RecordingDevice::Object {
  std::uint32_t m_uiKind = KIND_SURFACE;
  std::uint32_t m_uiRefs = 1;
  NiDX9SurfaceDesc m_kDesc;
  std::uint32_t m_uiLevels = 1;
  // Level after level, face after face; a buffer's bytes in [0].
  std::vector<std::vector<std::uint8_t>> m_kBytes;
  // The texture a level surface belongs to.
  Object* m_pkParent = nullptr;
  std::uint32_t m_uiFace = 0;
  std::uint32_t m_uiLevel = 0;
  bool m_bLocked = false;
};

NiDX9RecordingDevice::NiDX9RecordingDevice(const NiDX9PresentParams& params, const NiDX9Caps& caps)
    : m_kCaps(caps), m_kParams(params) {
  NiDX9SurfaceDesc back;
  back.m_uiFormat = params.m_uiBackBufferFormat == 0 ? static_cast<std::uint32_t>(dx9::FMT_X8R8G8B8)
                                                     : params.m_uiBackBufferFormat;
  back.m_uiType = dx9::RTYPE_SURFACE;
  back.m_uiUsage = dx9::USAGE_RENDERTARGET;
  back.m_uiWidth = params.m_uiBackBufferWidth;
  back.m_uiHeight = params.m_uiBackBufferHeight;
  back.m_uiMultiSampleType = params.m_uiMultiSampleType;
  back.m_uiMultiSampleQuality = params.m_uiMultiSampleQuality;
  m_pkBackBuffer = MakeSurface(back);
  m_apkRenderTargets[0] = m_pkBackBuffer;
  if (params.m_bEnableAutoDepthStencil) {
    NiDX9SurfaceDesc depth = back;
    depth.m_uiFormat = params.m_uiAutoDepthStencilFormat;
    depth.m_uiUsage = dx9::USAGE_DEPTHSTENCIL;
    m_pkAutoDepth = MakeSurface(depth);
    m_pkDepthStencil = m_pkAutoDepth;
  }
  m_kViewport.m_uiWidth = back.m_uiWidth;
  m_kViewport.m_uiHeight = back.m_uiHeight;
}

NiDX9RecordingDevice::~NiDX9RecordingDevice() = default;

std::uint32_t NiDX9RecordingDevice::GetTotalCallCount() const {
  std::uint32_t total = 0;
  for (std::uint32_t count : m_auiCalls) total += count;
  return total;
}

void NiDX9RecordingDevice::ResetCallCounts() { std::fill(std::begin(m_auiCalls), std::end(m_auiCalls), 0u); }

std::uint32_t NiDX9RecordingDevice::GetTextureStageValue(std::uint32_t stage, std::uint32_t state) const {
  return stage < 16 && state < 33 ? m_auiStageStates[stage][state] : 0;
}

std::uint32_t NiDX9RecordingDevice::GetSamplerValue(std::uint32_t sampler, std::uint32_t state) const {
  return sampler < 16 && state < 14 ? m_auiSamplerStates[sampler][state] : 0;
}

std::uint32_t NiDX9RecordingDevice::GetLiveObjectCount() const {
  return static_cast<std::uint32_t>(
      std::count_if(m_kObjects.begin(), m_kObjects.end(), [](const auto& o) { return o->m_uiRefs != 0; }));
}

std::uint32_t NiDX9RecordingDevice::GetRefCount(NiDX9Handle object) const {
  const Object* found = Find(object);
  return found != nullptr ? found->m_uiRefs : 0;
}

const std::vector<std::uint8_t>* NiDX9RecordingDevice::GetBytes(NiDX9Handle object, std::uint32_t face,
                                                                std::uint32_t level) const {
  const Object* found = Find(object);
  if (found == nullptr) return nullptr;
  const std::size_t index = std::size_t{face} * found->m_uiLevels + level;
  return index < found->m_kBytes.size() ? &found->m_kBytes[index] : nullptr;
}

bool NiDX9RecordingDevice::Record(CallKind kind, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  ++m_auiCalls[kind];
  if (m_bLogging) m_kLog.push_back({kind, a, b, c});
  return !m_abFailing[kind];
}

NiDX9RecordingDevice::Object* NiDX9RecordingDevice::Find(NiDX9Handle handle) const {
  if (handle == nullptr) return nullptr;
  for (const auto& object : m_kObjects) {
    if (object.get() == handle && object->m_uiRefs != 0) return object.get();
  }
  return nullptr;
}

NiDX9RecordingDevice::Object* NiDX9RecordingDevice::MakeSurface(const NiDX9SurfaceDesc& desc) {
  auto object = std::make_unique<Object>();
  object->m_kDesc = desc;
  object->m_kDesc.m_uiType = dx9::RTYPE_SURFACE;
  m_kObjects.push_back(std::move(object));
  return m_kObjects.back().get();
}

void NiDX9RecordingDevice::SetBound(NiDX9Handle& slot, NiDX9Handle object) {
  if (object != nullptr) AddRef(object);
  if (slot != nullptr) Release(slot);
  slot = object;
}

std::int32_t NiDX9RecordingDevice::GetDeviceCaps(NiDX9Caps& caps) {
  caps = m_kCaps;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::Reset(NiDX9PresentParams& params) {
  if (!Record(CALL_RESET)) return dx9::kErrInvalidCall;
  m_kParams = params;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::BeginScene() {
  if (!Record(CALL_BEGIN_SCENE) || m_bInScene) return dx9::kErrInvalidCall;
  m_bInScene = true;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::EndScene() {
  if (!Record(CALL_END_SCENE) || !m_bInScene) return dx9::kErrInvalidCall;
  m_bInScene = false;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::Present() { return Record(CALL_PRESENT) ? dx9::kOk : dx9::kErrDeviceLost; }

std::int32_t NiDX9RecordingDevice::Clear(std::uint32_t count, const NiDX9Rect* rects, std::uint32_t flags,
                                         std::uint32_t colour, float, std::uint32_t) {
  if (!Record(CALL_CLEAR, flags, colour)) return dx9::kErrInvalidCall;
  m_uiLastClearFlags = flags;
  m_uiLastClearColour = colour;
  m_kLastClearRect = count > 0 && rects != nullptr ? rects[0] : NiDX9Rect{};
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::SetViewport(const NiDX9Viewport& viewport) {
  if (!Record(CALL_VIEWPORT, viewport.m_uiX, viewport.m_uiY)) return dx9::kErrInvalidCall;
  m_kViewport = viewport;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::SetTransform(std::uint32_t state, const NiDX9Matrix& matrix) {
  if (!Record(CALL_TRANSFORM, state)) return dx9::kErrInvalidCall;
  if (state == dx9::TS_VIEW) m_kView = matrix;
  if (state == dx9::TS_PROJECTION) m_kProjection = matrix;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::DrawPrimitiveUP(std::uint32_t type, std::uint32_t count, const void*,
                                                   std::uint32_t) {
  return Record(CALL_DRAW, type, count) ? dx9::kOk : dx9::kErrInvalidCall;
}

std::int32_t NiDX9RecordingDevice::SetRenderState(std::uint32_t state, std::uint32_t value) {
  if (!Record(CALL_RENDER_STATE, state, value) || state > 255) return dx9::kErrInvalidCall;
  m_auiRenderStates[state] = value;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::SetTextureStageState(std::uint32_t stage, std::uint32_t state,
                                                        std::uint32_t value) {
  if (!Record(CALL_TEXTURE_STAGE_STATE, stage, state, value) || stage >= 16 || state >= 33)
    return dx9::kErrInvalidCall;
  m_auiStageStates[stage][state] = value;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::SetSamplerState(std::uint32_t sampler, std::uint32_t state,
                                                   std::uint32_t value) {
  if (!Record(CALL_SAMPLER_STATE, sampler, state, value) || sampler >= 16 || state >= 14)
    return dx9::kErrInvalidCall;
  m_auiSamplerStates[sampler][state] = value;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::SetTexture(std::uint32_t sampler, NiDX9Handle texture) {
  if (!Record(CALL_SET_TEXTURE, sampler) || sampler >= 16) return dx9::kErrInvalidCall;
  SetBound(m_apkTextures[sampler], texture);
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::SetVertexShader(NiDX9Handle shader) {
  if (!Record(CALL_SET_SHADER, 0)) return dx9::kErrInvalidCall;
  m_pkVertexShader = shader;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::SetPixelShader(NiDX9Handle shader) {
  if (!Record(CALL_SET_SHADER, 1)) return dx9::kErrInvalidCall;
  m_pkPixelShader = shader;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::SetVertexDeclaration(NiDX9Handle declaration) {
  if (!Record(CALL_SET_DECLARATION)) return dx9::kErrInvalidCall;
  m_pkDeclaration = declaration;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::SetFVF(std::uint32_t fvf) {
  if (!Record(CALL_SET_FVF, fvf)) return dx9::kErrInvalidCall;
  m_uiFVF = fvf;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::GetRenderTarget(std::uint32_t index, NiDX9Handle& surface) {
  surface = index < 4 ? m_apkRenderTargets[index] : nullptr;
  if (surface == nullptr) return dx9::kErrNotAvailable;
  AddRef(surface);
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::SetRenderTarget(std::uint32_t index, NiDX9Handle surface) {
  if (!Record(CALL_SET_RENDER_TARGET, index) || index >= 4 || (index == 0 && surface == nullptr))
    return dx9::kErrInvalidCall;
  if (surface != nullptr && Find(surface) == nullptr) return dx9::kErrInvalidCall;
  SetBound(m_apkRenderTargets[index], surface);
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::GetDepthStencilSurface(NiDX9Handle& surface) {
  surface = m_pkDepthStencil;
  if (surface == nullptr) return dx9::kErrNotAvailable;
  AddRef(surface);
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::SetDepthStencilSurface(NiDX9Handle surface) {
  if (!Record(CALL_SET_DEPTH_STENCIL)) return dx9::kErrInvalidCall;
  if (surface != nullptr && Find(surface) == nullptr) return dx9::kErrInvalidCall;
  SetBound(m_pkDepthStencil, surface);
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::GetSurfaceDesc(NiDX9Handle surface, NiDX9SurfaceDesc& desc) {
  const Object* object = Find(surface);
  if (object == nullptr) return dx9::kErrInvalidCall;
  desc = object->m_kDesc;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::CreateDepthStencilSurface(std::uint32_t width, std::uint32_t height,
                                                             std::uint32_t format, std::uint32_t multiSample,
                                                             std::uint32_t quality, NiDX9Handle& surface) {
  surface = nullptr;
  if (!Record(CALL_CREATE_SURFACE, width, height, format)) return dx9::kErrOutOfVideoMemory;
  NiDX9SurfaceDesc desc;
  desc.m_uiFormat = format;
  desc.m_uiUsage = dx9::USAGE_DEPTHSTENCIL;
  desc.m_uiWidth = width;
  desc.m_uiHeight = height;
  desc.m_uiMultiSampleType = multiSample;
  desc.m_uiMultiSampleQuality = quality;
  surface = MakeSurface(desc);
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::CreateVertexBuffer(std::uint32_t length, std::uint32_t usage,
                                                      std::uint32_t, std::uint32_t pool,
                                                      NiDX9Handle& buffer) {
  buffer = nullptr;
  if (!Record(CALL_CREATE_BUFFER, length, usage, pool) || length == 0) return dx9::kErrOutOfVideoMemory;
  auto object = std::make_unique<Object>();
  object->m_uiKind = KIND_VERTEX_BUFFER;
  object->m_kDesc.m_uiUsage = usage;
  object->m_kDesc.m_uiPool = pool;
  object->m_kDesc.m_uiWidth = length;
  object->m_kBytes.emplace_back(length);
  m_kObjects.push_back(std::move(object));
  buffer = m_kObjects.back().get();
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::CreateIndexBuffer(std::uint32_t length, std::uint32_t usage,
                                                     std::uint32_t format, std::uint32_t pool,
                                                     NiDX9Handle& buffer) {
  buffer = nullptr;
  if (!Record(CALL_CREATE_BUFFER, length, usage, pool) || length == 0) return dx9::kErrOutOfVideoMemory;
  auto object = std::make_unique<Object>();
  object->m_uiKind = KIND_INDEX_BUFFER;
  object->m_kDesc.m_uiFormat = format;
  object->m_kDesc.m_uiUsage = usage;
  object->m_kDesc.m_uiPool = pool;
  object->m_kDesc.m_uiWidth = length;
  object->m_kBytes.emplace_back(length);
  m_kObjects.push_back(std::move(object));
  buffer = m_kObjects.back().get();
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::LockVertexBuffer(NiDX9Handle buffer, std::uint32_t flags, void*& data) {
  data = nullptr;
  Object* object = Find(buffer);
  if (!Record(CALL_LOCK_BUFFER, flags) || object == nullptr || object->m_uiKind != KIND_VERTEX_BUFFER ||
      object->m_bLocked)
    return dx9::kErrInvalidCall;
  m_uiLastLockFlags = flags;
  object->m_bLocked = true;
  data = object->m_kBytes[0].data();
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::UnlockVertexBuffer(NiDX9Handle buffer) {
  Object* object = Find(buffer);
  if (object == nullptr || !object->m_bLocked) return dx9::kErrInvalidCall;
  object->m_bLocked = false;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::LockIndexBuffer(NiDX9Handle buffer, std::uint32_t flags, void*& data) {
  data = nullptr;
  Object* object = Find(buffer);
  if (!Record(CALL_LOCK_BUFFER, flags) || object == nullptr || object->m_uiKind != KIND_INDEX_BUFFER ||
      object->m_bLocked)
    return dx9::kErrInvalidCall;
  m_uiLastLockFlags = flags;
  object->m_bLocked = true;
  data = object->m_kBytes[0].data();
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::UnlockIndexBuffer(NiDX9Handle buffer) {
  return UnlockVertexBuffer(buffer);
}

std::int32_t NiDX9RecordingDevice::CreateTexture(std::uint32_t width, std::uint32_t height,
                                                 std::uint32_t levels, std::uint32_t usage,
                                                 std::uint32_t format, std::uint32_t pool,
                                                 NiDX9Handle& texture) {
  texture = nullptr;
  if (!Record(CALL_CREATE_TEXTURE, width, height, levels) || width == 0 || height == 0)
    return dx9::kErrInvalidCall;
  std::uint32_t full = 1;
  for (std::uint32_t w = width, h = height; w > 1 || h > 1; w = std::max(1u, w / 2), h = std::max(1u, h / 2))
    ++full;
  auto object = std::make_unique<Object>();
  object->m_uiKind = KIND_TEXTURE;
  object->m_uiLevels = levels == 0 ? full : std::min(levels, full);
  object->m_kDesc.m_uiFormat = format;
  object->m_kDesc.m_uiType = dx9::RTYPE_TEXTURE;
  object->m_kDesc.m_uiUsage = usage;
  object->m_kDesc.m_uiPool = pool;
  object->m_kDesc.m_uiWidth = width;
  object->m_kDesc.m_uiHeight = height;
  for (std::uint32_t level = 0; level < object->m_uiLevels; ++level) {
    object->m_kBytes.emplace_back(
        LevelBytes(format, std::max(1u, width >> level), std::max(1u, height >> level)));
  }
  m_kObjects.push_back(std::move(object));
  texture = m_kObjects.back().get();
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::CreateCubeTexture(std::uint32_t edge, std::uint32_t levels,
                                                     std::uint32_t usage, std::uint32_t format,
                                                     std::uint32_t pool, NiDX9Handle& texture) {
  const std::int32_t result = CreateTexture(edge, edge, levels, usage, format, pool, texture);
  if (dx9::Failed(result)) return result;
  Object* object = Find(texture);
  object->m_uiKind = KIND_CUBE;
  object->m_kDesc.m_uiType = dx9::RTYPE_CUBETEXTURE;
  const std::vector<std::vector<std::uint8_t>> face = object->m_kBytes;
  for (int i = 1; i < 6; ++i) object->m_kBytes.insert(object->m_kBytes.end(), face.begin(), face.end());
  return dx9::kOk;
}

void NiDX9RecordingDevice::AddImageFile(const std::vector<std::uint8_t>& bytes, const NiDX9ImageInfo& info) {
  m_kImageFiles.emplace_back(bytes, info);
}

std::int32_t NiDX9RecordingDevice::GetImageInfoFromFileInMemory(const void* data, std::uint32_t size,
                                                                NiDX9ImageInfo& info) {
  if (data == nullptr) return dx9::kErrInvalidCall;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  for (const auto& [file, fileInfo] : m_kImageFiles) {
    if (file.size() == size && std::equal(file.begin(), file.end(), bytes)) {
      info = fileInfo;
      return dx9::kOk;
    }
  }
  return dx9::kErrInvalidCall;
}

std::int32_t NiDX9RecordingDevice::CreateTextureFromFileInMemory(const void* data, std::uint32_t size,
                                                                 std::uint32_t resourceType,
                                                                 NiDX9Handle& texture) {
  texture = nullptr;
  NiDX9ImageInfo info;
  const std::int32_t result = GetImageInfoFromFileInMemory(data, size, info);
  if (dx9::Failed(result)) return result;
  if (resourceType != info.m_uiResourceType) return dx9::kErrInvalidCall;
  switch (resourceType) {
    case dx9::RTYPE_TEXTURE:
      return CreateTexture(info.m_uiWidth, info.m_uiHeight, info.m_uiMipLevels, 0, info.m_uiFormat,
                           dx9::POOL_MANAGED, texture);
    case dx9::RTYPE_CUBETEXTURE:
      return CreateCubeTexture(info.m_uiWidth, info.m_uiMipLevels, 0, info.m_uiFormat, dx9::POOL_MANAGED,
                               texture);
    case dx9::RTYPE_VOLUMETEXTURE: {
      // Kept as one slice per level.
      const std::int32_t made = CreateTexture(info.m_uiWidth, info.m_uiHeight, info.m_uiMipLevels, 0,
                                              info.m_uiFormat, dx9::POOL_MANAGED, texture);
      if (!dx9::Failed(made)) Find(texture)->m_kDesc.m_uiType = dx9::RTYPE_VOLUMETEXTURE;
      return made;
    }
    default:
      return dx9::kErrInvalidCall;
  }
}

std::uint32_t NiDX9RecordingDevice::GetResourceType(NiDX9Handle texture) {
  const Object* object = Find(texture);
  return object != nullptr ? object->m_kDesc.m_uiType : 0;
}

std::uint32_t NiDX9RecordingDevice::GetLevelCount(NiDX9Handle texture) {
  const Object* object = Find(texture);
  return object != nullptr ? object->m_uiLevels : 0;
}

std::int32_t NiDX9RecordingDevice::GetLevelDesc(NiDX9Handle texture, std::uint32_t level,
                                                NiDX9SurfaceDesc& desc) {
  const Object* object = Find(texture);
  if (object == nullptr || level >= object->m_uiLevels) return dx9::kErrInvalidCall;
  desc = object->m_kDesc;
  desc.m_uiType = dx9::RTYPE_SURFACE;
  desc.m_uiWidth = std::max(1u, desc.m_uiWidth >> level);
  desc.m_uiHeight = std::max(1u, desc.m_uiHeight >> level);
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::GetSurfaceLevel(NiDX9Handle texture, std::uint32_t face,
                                                   std::uint32_t level, NiDX9Handle& surface) {
  surface = nullptr;
  Object* object = Find(texture);
  if (object == nullptr || level >= object->m_uiLevels || (face > 0 && object->m_uiKind != KIND_CUBE) ||
      face > 5)
    return dx9::kErrInvalidCall;
  NiDX9SurfaceDesc desc;
  GetLevelDesc(texture, level, desc);
  Object* made = MakeSurface(desc);
  made->m_pkParent = object;
  made->m_uiFace = face;
  made->m_uiLevel = level;
  surface = made;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::LockRect(NiDX9Handle texture, std::uint32_t face, std::uint32_t level,
                                            NiDX9LockedRect& locked, std::uint32_t flags) {
  locked = {};
  Object* object = Find(texture);
  if (!Record(CALL_LOCK_RECT, face, level, flags) || object == nullptr || level >= object->m_uiLevels)
    return dx9::kErrInvalidCall;
  const std::size_t index = std::size_t{face} * object->m_uiLevels + level;
  if (index >= object->m_kBytes.size()) return dx9::kErrInvalidCall;
  locked.m_iPitch = RowPitch(object->m_kDesc.m_uiFormat, std::max(1u, object->m_kDesc.m_uiWidth >> level));
  locked.m_pvBits = object->m_kBytes[index].data();
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDevice::UnlockRect(NiDX9Handle texture, std::uint32_t, std::uint32_t) {
  return Find(texture) != nullptr ? dx9::kOk : dx9::kErrInvalidCall;
}

std::int32_t NiDX9RecordingDevice::UpdateTexture(NiDX9Handle source, NiDX9Handle destination) {
  Object* from = Find(source);
  Object* to = Find(destination);
  if (from == nullptr || to == nullptr || from->m_kBytes.size() != to->m_kBytes.size())
    return dx9::kErrInvalidCall;
  to->m_kBytes = from->m_kBytes;
  return dx9::kOk;
}

void NiDX9RecordingDevice::AddRef(NiDX9Handle object) {
  if (Object* found = Find(object)) ++found->m_uiRefs;
}

void NiDX9RecordingDevice::Release(NiDX9Handle object) {
  Object* found = Find(object);
  if (found == nullptr) return;
  if (--found->m_uiRefs == 0) found->m_kBytes.clear();
}
