#include "engine/main/render/NiRenderer.h"

#include <cstring>

#include "engine/main/render/NiDepthStencilBuffer.h"
#include "engine/main/render/NiRenderObject.h"
#include "engine/main/render/NiRenderStateTables.h"
#include "engine/main/render/NiRenderTargetGroup.h"
#include "engine/main/scene/NiAccumulator.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/shader/NiMaterial.h"
#include "engine/system/NiDebugStringList.h"
#include "platform/Thread.h"

NiImplementType(NiRenderer, NiObject);

NiRenderer* NiRenderer::ms_pkRenderer = nullptr;
NiRenderer::DefaultMaterialFactory NiRenderer::ms_pfnDefaultMaterialFactory = nullptr;

namespace {
char g_acLastError[256] = {};

bool InFrame(NiRenderer::FrameState state) {
  return state == NiRenderer::FRAMESTATE_INSIDE_FRAME ||
         state == NiRenderer::FRAMESTATE_INSIDE_OFFSCREEN_FRAME ||
         state == NiRenderer::FRAMESTATE_INTERNAL_FRAME;
}
}  // namespace

void NiRenderer::Lock::Enter() {
  m_kSection.Enter();
  m_uiOwner = platform::CurrentThreadId();
  ++m_uiDepth;
}

void NiRenderer::Lock::Leave() {
  if (m_uiDepth == 0) return;
  if (--m_uiDepth == 0) m_uiOwner = 0;
  m_kSection.Leave();
}

bool NiRenderer::Lock::IsOwnedByCaller() const {
  return m_uiDepth != 0 && m_uiOwner == platform::CurrentThreadId();
}

const char* NiRenderer::GetLastErrorString() { return g_acLastError; }

void NiRenderer::SetLastErrorString(const char* text) {
  if (text == nullptr) {
    g_acLastError[0] = '\0';
    return;
  }
  std::strncpy(g_acLastError, text, sizeof(g_acLastError) - 1);
  g_acLastError[sizeof(g_acLastError) - 1] = '\0';
}

void NiRenderer::SetDefaultMaterialFactory(DefaultMaterialFactory factory) {
  ms_pfnDefaultMaterialFactory = factory;
}

NiRenderer::NiRenderer() {
  ms_pkRenderer = this;
  if (ms_pfnDefaultMaterialFactory != nullptr) {
    m_spInitialDefaultMaterial = ms_pfnDefaultMaterialFactory();
    m_spDefaultMaterial = m_spInitialDefaultMaterial;
  }
}

NiRenderer::~NiRenderer() {
  if (ms_pkRenderer == this) ms_pkRenderer = nullptr;
  m_kGlobalMacros.RemoveAll();
  for (std::uint32_t i = 0; i < m_kFileTypeMacroSets.GetSize(); ++i) {
    delete m_kFileTypeMacroSets[i];
    NiFixedString::Release(m_kFileTypeNames.GetAt(i));
  }
  m_kFileTypeMacroSets.RemoveAll();
  m_kFileTypeNames.RemoveAll();
  m_spInitialDefaultMaterial = nullptr;
  m_spDefaultMaterial = nullptr;
  m_spThirdMaterial = nullptr;
  m_spSorter = nullptr;
  m_pkCurrentRenderTargetGroup = nullptr;
  m_spDefaultRenderTargetGroup = nullptr;
}

// --- Frame protocol ---------------------------------------------------------------

bool NiRenderer::BeginFrame() {
  if (m_eFrameState != FRAMESTATE_OUTSIDE_FRAME) return false;
  if (!Do_BeginFrame()) return false;
  m_eFrameState = FRAMESTATE_INSIDE_FRAME;
  return true;
}

bool NiRenderer::EndFrame() {
  if (m_eFrameState != FRAMESTATE_INSIDE_FRAME) return false;
  if (Do_EndFrame()) {
    m_eFrameState = FRAMESTATE_WAITING_FOR_DISPLAY;
    return true;
  }
  m_eFrameState = FRAMESTATE_OUTSIDE_FRAME;
  return false;
}

bool NiRenderer::DisplayFrame() {
  if (m_eFrameState != FRAMESTATE_WAITING_FOR_DISPLAY) return false;
  const bool shown = Do_DisplayFrame();
  m_eFrameState = FRAMESTATE_OUTSIDE_FRAME;
  if (shown) ++m_uiFrameID;
  return shown;
}

bool NiRenderer::BeginUsingRenderTargetGroup(NiRenderTargetGroup* group, std::uint32_t clearMode) {
  if (!InFrame(m_eFrameState) || m_bRenderTargetGroupActive) return false;
  if (group == nullptr) group = GetDefaultRenderTargetGroup();
  if (group == nullptr) return false;
  m_kRenderLock.Enter();
  if (!Do_BeginUsingRenderTargetGroup(group, clearMode)) {
    m_kRenderLock.Leave();
    return false;
  }
  m_pkCurrentRenderTargetGroup = group;
  m_bRenderTargetGroupActive = true;
  return true;
}

// Inside a frame with a pass active (or in state 4), when the concrete
// renderer ends the pass: the outermost pass flushes, the render lock is
// released once and the pass state is cleared.
bool NiRenderer::EndUsingRenderTargetGroup() {
  if (!InFrame(m_eFrameState)) return false;
  if (!m_bRenderTargetGroupActive && m_eFrameState != FRAMESTATE_INTERNAL_FRAME) return false;
  if (!Do_EndUsingRenderTargetGroup()) return false;
  if (m_kRenderLock.GetDepth() == 1) FlushRenderTargetPass();
  // Only a lock this thread holds is given back.
  if (m_kRenderLock.IsOwnedByCaller()) m_kRenderLock.Leave();
  m_pkCurrentRenderTargetGroup = nullptr;
  m_bRenderTargetGroupActive = false;
  return true;
}

NiRenderTargetGroup* NiRenderer::GetDefaultRenderTargetGroup() const { return m_spDefaultRenderTargetGroup; }

void NiRenderer::SetDefaultRenderTargetGroup(NiRenderTargetGroup* group) {
  m_spDefaultRenderTargetGroup = group;
}

void NiRenderer::SetCameraData(const NiCamera* camera) {
  if (camera == nullptr || !InFrame(m_eFrameState)) return;
  if (!m_bRenderTargetGroupActive && m_eFrameState != FRAMESTATE_INTERNAL_FRAME) return;
  Do_SetCameraData(camera->GetWorldLocation(), camera->GetWorldDirection(), camera->GetWorldUpVector(),
                   camera->GetWorldRightVector(), camera->GetViewFrustum(), camera->GetViewPort());
}

// --- Materials -----------------------------------------------------------------------

void NiRenderer::NotifyMaterialProperty(NiProperty* materialProperty) {
  if (ms_pkRenderer != nullptr) ms_pkRenderer->PurgeMaterial(materialProperty);
}

void NiRenderer::NotifyEffect(NiDynamicEffect* effect) {
  if (ms_pkRenderer != nullptr) ms_pkRenderer->PurgeEffect(effect);
}

NiMaterial* NiRenderer::GetInitialDefaultMaterial() const { return m_spInitialDefaultMaterial; }

NiMaterial* NiRenderer::GetDefaultMaterial() const { return m_spDefaultMaterial; }

void NiRenderer::SetDefaultMaterial(NiMaterial* material) { m_spDefaultMaterial = material; }

void NiRenderer::ApplyDefaultMaterial(NiRenderObject* object) {
  if (object == nullptr || m_spDefaultMaterial == nullptr) return;
  object->ApplyMaterial(m_spDefaultMaterial, static_cast<std::uint32_t>(-1));
}

// --- Render targets -----------------------------------------------------------------------

bool NiRenderer::GetRenderTargetSize(const NiRenderTargetGroup* target, std::uint32_t& width,
                                     std::uint32_t& height) const {
  if (target == nullptr) target = GetDefaultRenderTargetGroup();
  if (target == nullptr) return false;
  width = target->GetWidth(0);
  height = target->GetHeight(0);
  return true;
}

bool NiRenderer::ConvertPixelToFraction(std::int32_t x, std::int32_t y, float& u, float& v,
                                        const NiRenderTargetGroup* target) const {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  if (!GetRenderTargetSize(target, width, height) || width == 0 || height == 0) return false;
  u = static_cast<float>(x) / static_cast<float>(width);
  v = 1.0f - static_cast<float>(y) / static_cast<float>(height);
  return true;
}

const NiPixelFormat* NiRenderer::GetDefaultDepthStencilFormat(const NiPixelFormat* colourFormat) const {
  return FindClosestDepthStencilFormat(colourFormat, 24, 8);
}

NiDepthStencilBuffer* NiRenderer::CreateCompatibleDepthStencilBuffer(const Ni2DBuffer* buffer) {
  if (buffer == nullptr) return nullptr;
  const Ni2DBuffer::RendererData* data = buffer->GetRendererData();
  const NiPixelFormat* colourFormat = data != nullptr ? data->GetPixelFormat() : nullptr;
  const std::uint32_t flags = colourFormat != nullptr ? data->GetFlags() : 256u;
  const NiPixelFormat* format = GetDefaultDepthStencilFormat(colourFormat);
  if (format == nullptr || format->GetFormat() != NiPixelFormat::FORMAT_DEPTH_STENCIL) return nullptr;
  return NiDepthStencilBuffer::Create(buffer->GetWidth(), buffer->GetHeight(), *format, flags);
}

// --- Sorter and program cache --------------------------------------------------------------

NiAccumulator* NiRenderer::GetSorter() const { return m_spSorter; }

void NiRenderer::SetSorter(NiAccumulator* sorter) { m_spSorter = sorter; }

void NiRenderer::SetupProgramCache(NiMaterial* material) {
  SetupProgramCacheConcrete(material, NiRenderStateTables::GetSecondSwitch() != 0,
                            NiRenderStateTables::GetThirdSwitch() != 0,
                            NiRenderStateTables::GetFirstSwitch() != 0, NiRenderStateTables::GetFourthValue(),
                            NiMaterial::GetShaderProgramDirectory());
}

// --- Shader macros ----------------------------------------------------------------------------

NiShaderMacroSet* NiRenderer::FindFileTypeMacros(const char* fileType, bool create) {
  if (fileType == nullptr) return nullptr;
  for (std::uint32_t i = 0; i < m_kFileTypeNames.GetSize(); ++i) {
    const char* name = m_kFileTypeNames.GetAt(i);
    if (name != nullptr && NiFixedString(name).EqualsNoCase(fileType)) {
      return m_kFileTypeMacroSets.GetAt(i);
    }
  }
  if (!create) return nullptr;
  const char* name = NiFixedString::Intern(fileType);
  if (name == nullptr) return nullptr;
  auto* set = new NiShaderMacroSet;
  if (set == nullptr || m_kFileTypeMacroSets.Add(set) < 0) {
    delete set;
    NiFixedString::Release(name);
    return nullptr;
  }
  if (m_kFileTypeNames.Add(name) < 0) {
    m_kFileTypeMacroSets.RemoveAt(m_kFileTypeMacroSets.GetSize() - 1);
    delete set;
    NiFixedString::Release(name);
    return nullptr;
  }
  return set;
}

void NiRenderer::MergeMacros(const char* fileType, const NiShaderMacroSet* given,
                             NiShaderMacroSet& out) const {
  const NiShaderMacroSet* typed = const_cast<NiRenderer*>(this)->FindFileTypeMacros(fileType, false);
  m_kGlobalMacros.ForEach([&](const char* name, const char* value) {
    if ((typed != nullptr && typed->Has(name)) || (given != nullptr && given->Has(name))) return;
    out.Set(name, value);
  });
  if (typed != nullptr) {
    typed->ForEach([&](const char* name, const char* value) {
      if (given != nullptr && given->Has(name)) return;
      out.Set(name, value);
    });
  }
  if (given != nullptr) given->ForEach([&](const char* name, const char* value) { out.Set(name, value); });
}

void NiRenderer::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiRenderer"));
}
