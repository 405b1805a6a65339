#include "engine/main/render/NiRecordingRenderer.h"

#include <cstring>

#include "engine/main/render/NiDepthStencilBuffer.h"
#include "engine/main/render/NiDynamicTexture.h"
#include "engine/main/render/NiRenderedTexture.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiRecordingRenderer, NiRenderer);

namespace {
// Texels of a texture kept in engine memory, four bytes each.
class TextureMemory : public NiTexture::RendererData {
 public:
  TextureMemory(std::uint32_t width, std::uint32_t height) : RendererData(width, height) {
    const std::uint64_t bytes = static_cast<std::uint64_t>(width) * height * 4u;
    // Sizes that do not fit this process's memory leave the data empty.
    if (bytes != 0 && bytes <= 0x40000000ull) {
      m_pucTexels = static_cast<std::uint8_t*>(NiRawAlloc(static_cast<std::size_t>(bytes)));
      if (m_pucTexels != nullptr) std::memset(m_pucTexels, 0, static_cast<std::size_t>(bytes));
    }
  }
  ~TextureMemory() override { NiRawFree(m_pucTexels); }
  std::uint8_t* GetTexels() const { return m_pucTexels; }
  std::uint32_t GetPitch() const { return m_uiWidth * 4u; }
  bool m_bLocked = false;

 private:
  std::uint8_t* m_pucTexels = nullptr;
};
}  // namespace

NiRecordingRenderer::NiRecordingRenderer(std::uint32_t width, std::uint32_t height) {
  Ni2DBufferPtr back = Ni2DBuffer::Create(width, height);
  if (back != nullptr) back->SetRendererData(new BufferData(NiPixelFormat::BGRA32, 0));
  m_spDefaultDepth =
      NiDepthStencilBuffer::CreateWithData(width, height, new BufferData(NiPixelFormat::D24S8, 0));
  NiRenderTargetGroupPtr group = NiRenderTargetGroup::Create(back, this, m_spDefaultDepth);
  SetDefaultRenderTargetGroup(group);
}

NiRecordingRenderer::~NiRecordingRenderer() { m_spDefaultDepth = nullptr; }

void NiRecordingRenderer::ClearRecord() {
  m_kFrames.clear();
  m_kAllDrawn.clear();
  m_uiCameraCount = 0;
  m_uiFlushes = 0;
  m_uiRefusedDraws = 0;
  m_uiPurgedMaterials = 0;
  m_uiPurgedEffects = 0;
}

NiRecordingRenderer::Pass* NiRecordingRenderer::CurrentPass() {
  if (!m_bPassOpen || m_kFrames.empty() || m_kFrames.back().m_kPasses.empty()) return nullptr;
  return &m_kFrames.back().m_kPasses.back();
}

bool NiRecordingRenderer::Do_BeginFrame() {
  if (m_bDeviceLost) return false;
  m_kFrames.emplace_back();
  return true;
}

bool NiRecordingRenderer::Do_EndFrame() {
  if (m_bDeviceLost || m_kFrames.empty()) return false;
  m_kFrames.back().m_bEnded = true;
  return true;
}

bool NiRecordingRenderer::Do_DisplayFrame() {
  if (m_bDeviceLost || m_kFrames.empty()) return false;
  m_kFrames.back().m_bDisplayed = true;
  return true;
}

bool NiRecordingRenderer::Do_BeginUsingRenderTargetGroup(NiRenderTargetGroup* group,
                                                         std::uint32_t clearMode) {
  if (m_bDeviceLost || m_kFrames.empty() || group == nullptr) return false;
  // A group needs a colour buffer in its first slot to be drawn into.
  if (group->GetBuffer(0) == nullptr) return false;
  Pass pass;
  pass.m_pkGroup = group;
  pass.m_uiClearMode = clearMode;
  m_kFrames.back().m_kPasses.push_back(std::move(pass));
  m_bPassOpen = true;
  return true;
}

bool NiRecordingRenderer::Do_EndUsingRenderTargetGroup() {
  if (!m_bPassOpen) return false;
  m_bPassOpen = false;
  return true;
}

void NiRecordingRenderer::FlushRenderTargetPass() { ++m_uiFlushes; }

void NiRecordingRenderer::Do_SetCameraData(const NiPoint3& location, const NiPoint3& direction,
                                           const NiPoint3& up, const NiPoint3& right,
                                           const NiViewFrustum& frustum, const NiRect<float>& viewport) {
  ++m_uiCameraCount;
  m_kCamera.m_kLocation = location;
  m_kCamera.m_kDirection = direction;
  m_kCamera.m_kUp = up;
  m_kCamera.m_kRight = right;
  m_kCamera.m_kFrustum = frustum;
  m_kCamera.m_kViewport = viewport;
  if (Pass* pass = CurrentPass()) ++pass->m_uiCameraCount;
}

bool NiRecordingRenderer::RenderObject(NiRenderObject* object) {
  Pass* pass = CurrentPass();
  if (object == nullptr || pass == nullptr) {
    ++m_uiRefusedDraws;
    return false;
  }
  pass->m_kDrawn.push_back(object);
  m_kAllDrawn.push_back(object);
  return true;
}

void NiRecordingRenderer::PurgeMaterial(NiProperty*) { ++m_uiPurgedMaterials; }

void NiRecordingRenderer::PurgeEffect(NiDynamicEffect*) { ++m_uiPurgedEffects; }

NiDepthStencilBuffer* NiRecordingRenderer::GetDefaultDepthStencilBuffer() const { return m_spDefaultDepth; }

bool NiRecordingRenderer::IsDepthBufferCompatible(const Ni2DBuffer* buffer,
                                                  const NiDepthStencilBuffer* depth) const {
  return buffer != nullptr && depth != nullptr && depth->GetWidth() >= buffer->GetWidth() &&
         depth->GetHeight() >= buffer->GetHeight();
}

const NiPixelFormat* NiRecordingRenderer::FindClosestDepthStencilFormat(const NiPixelFormat*,
                                                                        std::uint32_t depthBits,
                                                                        std::uint32_t stencilBits) const {
  return depthBits <= 24 && stencilBits <= 8 ? &NiPixelFormat::D24S8 : nullptr;
}

bool NiRecordingRenderer::CreateRenderedTextureRendererData(NiRenderedTexture& texture, std::uint8_t flag) {
  Ni2DBuffer* buffer = texture.GetBuffer();
  if (m_bDeviceLost || buffer == nullptr) return false;
  auto* memory = new TextureMemory(buffer->GetWidth(), buffer->GetHeight());
  if (memory == nullptr || memory->GetTexels() == nullptr) {
    delete memory;
    return false;
  }
  texture.SetRendererData(memory);
  buffer->SetRendererData(new BufferData(NiPixelFormat::BGRA32, flag));
  return true;
}

bool NiRecordingRenderer::CreateDynamicTextureRendererData(NiDynamicTexture& texture) {
  if (m_bDeviceLost) return false;
  auto* memory = new TextureMemory(texture.GetRequestedWidth(), texture.GetRequestedHeight());
  if (memory == nullptr || memory->GetTexels() == nullptr) {
    delete memory;
    return false;
  }
  texture.SetRendererData(memory);
  return true;
}

void* NiRecordingRenderer::LockDynamicTexture(NiDynamicTexture& texture, std::uint32_t& pitch) {
  auto* memory = dynamic_cast<TextureMemory*>(texture.GetRendererData());
  if (memory == nullptr || memory->m_bLocked) return nullptr;
  memory->m_bLocked = true;
  pitch = memory->GetPitch();
  return memory->GetTexels();
}

bool NiRecordingRenderer::UnLockDynamicTexture(NiDynamicTexture& texture) {
  auto* memory = dynamic_cast<TextureMemory*>(texture.GetRendererData());
  if (memory == nullptr || !memory->m_bLocked) return false;
  memory->m_bLocked = false;
  return true;
}
