#pragma once
// A render target group: up to eight colour buffers and one optional
// depth-stencil buffer that the renderer draws into together (shadow maps,
// reflections, post-processing passes). The buffer count is fixed at
// creation; buffers may be attached, replaced or cleared later. Any change
// of the attachments discards the renderer's object for the group.
#include <cstdint>

#include "engine/main/object/NiObject.h"
#include "engine/main/render/Ni2DBuffer.h"
#include "engine/main/render/NiDepthStencilBuffer.h"
#include "engine/system/NiMemObject.h"

class NiPixelFormat;
class NiRenderer;

class NiRenderTargetGroup : public NiObject {
  NiDeclareType

      public : static constexpr std::uint32_t MAX_BUFFERS = 8;

  // The renderer's object for a group, owned by the group.
  class RendererData : public NiMemObject {
   public:
    virtual ~RendererData() = default;
  };

  // A group of `count` empty slots; null without a renderer, when the
  // renderer allows fewer buffers per group, or for more than eight.
  static NiRenderTargetGroup* Create(std::uint32_t count, NiRenderer* renderer);
  // A group of one buffer with an optional depth-stencil buffer; null
  // without a renderer or buffer, when the renderer allows no buffer, or
  // when the depth-stencil buffer does not suit the buffer.
  static NiRenderTargetGroup* Create(Ni2DBuffer* buffer, NiRenderer* renderer,
                                     NiDepthStencilBuffer* depthStencil);
  // As above with the renderer's default depth-stencil buffer when asked
  // and compatible, otherwise a new compatible one when asked, else none.
  static NiRenderTargetGroup* Create(Ni2DBuffer* buffer, NiRenderer* renderer, bool useDefaultDepth,
                                     bool createDepth);

  ~NiRenderTargetGroup() override;

  // Size of a colour buffer; 0 for an index at or above the count or an
  // empty slot.
  virtual std::uint32_t GetWidth(std::uint32_t index) const;
  virtual std::uint32_t GetHeight(std::uint32_t index) const;
  virtual std::uint32_t GetDepthStencilWidth() const;
  virtual std::uint32_t GetDepthStencilHeight() const;
  // The format the buffer's renderer data reports; null when out of range,
  // empty or without renderer data.
  virtual const NiPixelFormat* GetPixelFormat(std::uint32_t index) const;
  virtual const NiPixelFormat* GetDepthStencilPixelFormat() const;
  virtual std::uint32_t GetBufferCount() const { return m_uiNumBuffers; }
  // Discards the renderer data, then stores the buffer at the index; false
  // for an index at or above the count.
  virtual bool AttachBuffer(Ni2DBuffer* buffer, std::uint32_t index);
  // Discards the renderer data, then stores the depth-stencil buffer.
  virtual bool AttachDepthStencilBuffer(NiDepthStencilBuffer* buffer);
  virtual Ni2DBuffer* GetBuffer(std::uint32_t index) const;
  virtual NiDepthStencilBuffer* GetDepthStencilBuffer() const { return m_spDepthStencilBuffer; }
  virtual RendererData* GetRendererData() const { return m_pkRendererData; }
  // Destroys the current renderer data and keeps the new one (may be null).
  virtual void SetRendererData(RendererData* data);
  virtual Ni2DBuffer::RendererData* GetBufferRendererData(std::uint32_t index) const;
  virtual Ni2DBuffer::RendererData* GetDepthStencilBufferRendererData() const;

  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  NiRenderTargetGroup() = default;

  Ni2DBufferPtr m_aspBuffers[MAX_BUFFERS];
  std::uint32_t m_uiNumBuffers = 0;
  NiDepthStencilBufferPtr m_spDepthStencilBuffer;
  RendererData* m_pkRendererData = nullptr;
};

using NiRenderTargetGroupPtr = NiPointer<NiRenderTargetGroup>;
