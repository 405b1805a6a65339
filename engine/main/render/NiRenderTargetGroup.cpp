#include "engine/main/render/NiRenderTargetGroup.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiRenderTargetGroup, NiObject);

NiRenderTargetGroup* NiRenderTargetGroup::Create(std::uint32_t count, NiRenderer* renderer) {
  if (renderer == nullptr || count > MAX_BUFFERS || renderer->GetMaxBuffersPerRenderTargetGroup() < count)
    return nullptr;
  auto* group = new NiRenderTargetGroup;
  if (group == nullptr) return nullptr;
  group->m_uiNumBuffers = count;
  return group;
}

NiRenderTargetGroup* NiRenderTargetGroup::Create(Ni2DBuffer* buffer, NiRenderer* renderer,
                                                 NiDepthStencilBuffer* depthStencil) {
  if (renderer == nullptr || buffer == nullptr || renderer->GetMaxBuffersPerRenderTargetGroup() < 1)
    return nullptr;
  if (depthStencil != nullptr && !renderer->IsDepthBufferCompatible(buffer, depthStencil)) return nullptr;
  NiRenderTargetGroup* group = Create(1, renderer);
  if (group == nullptr) return nullptr;
  group->AttachBuffer(buffer, 0);
  if (depthStencil != nullptr) group->AttachDepthStencilBuffer(depthStencil);
  return group;
}

NiRenderTargetGroup* NiRenderTargetGroup::Create(Ni2DBuffer* buffer, NiRenderer* renderer,
                                                 bool useDefaultDepth, bool createDepth) {
  if (renderer == nullptr || buffer == nullptr) return nullptr;
  NiDepthStencilBufferPtr depth;
  NiDepthStencilBuffer* fallback = useDefaultDepth ? renderer->GetDefaultDepthStencilBuffer() : nullptr;
  if (fallback != nullptr && renderer->IsDepthBufferCompatible(buffer, fallback)) {
    depth = fallback;
  } else if (createDepth) {
    depth = NiDepthStencilBuffer::CreateCompatible(buffer, renderer);
  }
  return Create(buffer, renderer, depth);
}

NiRenderTargetGroup::~NiRenderTargetGroup() {
  SetRendererData(nullptr);
  m_spDepthStencilBuffer = nullptr;
  for (std::uint32_t i = MAX_BUFFERS; i-- > 0;) m_aspBuffers[i] = nullptr;
}

std::uint32_t NiRenderTargetGroup::GetWidth(std::uint32_t index) const {
  const Ni2DBuffer* buffer = GetBuffer(index);
  return buffer != nullptr ? buffer->GetWidth() : 0;
}

std::uint32_t NiRenderTargetGroup::GetHeight(std::uint32_t index) const {
  const Ni2DBuffer* buffer = GetBuffer(index);
  return buffer != nullptr ? buffer->GetHeight() : 0;
}

std::uint32_t NiRenderTargetGroup::GetDepthStencilWidth() const {
  return m_spDepthStencilBuffer != nullptr ? m_spDepthStencilBuffer->GetWidth() : 0;
}

std::uint32_t NiRenderTargetGroup::GetDepthStencilHeight() const {
  return m_spDepthStencilBuffer != nullptr ? m_spDepthStencilBuffer->GetHeight() : 0;
}

const NiPixelFormat* NiRenderTargetGroup::GetPixelFormat(std::uint32_t index) const {
  const Ni2DBuffer::RendererData* data = GetBufferRendererData(index);
  return data != nullptr ? data->GetPixelFormat() : nullptr;
}

const NiPixelFormat* NiRenderTargetGroup::GetDepthStencilPixelFormat() const {
  const Ni2DBuffer::RendererData* data = GetDepthStencilBufferRendererData();
  return data != nullptr ? data->GetPixelFormat() : nullptr;
}

bool NiRenderTargetGroup::AttachBuffer(Ni2DBuffer* buffer, std::uint32_t index) {
  // The renderer's object was made for the old attachments.
  SetRendererData(nullptr);
  if (index >= m_uiNumBuffers) return false;
  m_aspBuffers[index] = buffer;
  return true;
}

bool NiRenderTargetGroup::AttachDepthStencilBuffer(NiDepthStencilBuffer* buffer) {
  SetRendererData(nullptr);
  m_spDepthStencilBuffer = buffer;
  return true;
}

Ni2DBuffer* NiRenderTargetGroup::GetBuffer(std::uint32_t index) const {
  return index < m_uiNumBuffers ? m_aspBuffers[index].Get() : nullptr;
}

void NiRenderTargetGroup::SetRendererData(RendererData* data) {
  if (data == m_pkRendererData) return;
  delete m_pkRendererData;
  m_pkRendererData = data;
}

Ni2DBuffer::RendererData* NiRenderTargetGroup::GetBufferRendererData(std::uint32_t index) const {
  const Ni2DBuffer* buffer = GetBuffer(index);
  return buffer != nullptr ? buffer->GetRendererData() : nullptr;
}

Ni2DBuffer::RendererData* NiRenderTargetGroup::GetDepthStencilBufferRendererData() const {
  return m_spDepthStencilBuffer != nullptr ? m_spDepthStencilBuffer->GetRendererData() : nullptr;
}

void NiRenderTargetGroup::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiRenderTargetGroup"));
}
