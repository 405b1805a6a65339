#include "engine/renderers/dx9/win32/NiDX9Renderer.h"

#include <algorithm>
#include <cstdio>

#include "engine/main/render/Ni2DBuffer.h"
#include "engine/main/render/NiRenderObject.h"
#include "engine/main/render/NiRenderTargetGroup.h"
#include "engine/main/texture/NiPixelFormat.h"

NiImplementType(NiDX9Renderer, NiRenderer);

namespace {

std::string g_lastError;

// The back buffer's surface as the render-target group sees it.
class BackBufferData : public Ni2DBuffer::RendererData {
 public:
  bool HasSurface() const override { return true; }
  const NiPixelFormat* GetPixelFormat() const override { return &NiPixelFormat::BGRA32; }
};

struct MarkerVertex {
  float x, y, z, rhw;
  DWORD colour;
};
constexpr DWORD kMarkerFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE;

DWORD ToD3DColour(const NiColor& colour) {
  const auto channel = [](float v) { return static_cast<DWORD>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return D3DCOLOR_XRGB(channel(colour.r), channel(colour.g), channel(colour.b));
}

float Dot(const NiPoint3& a, const NiPoint3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

NiDX9Renderer* NiDX9Renderer::Create(std::uint32_t width, std::uint32_t height, std::uint32_t flags,
                                     HWND deviceWindow, HWND focusWindow, std::uint32_t adapter,
                                     std::uint32_t deviceType, const std::uint32_t* /*params*/,
                                     std::uint32_t /*paramCount*/) {
  g_lastError.clear();
  IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
  if (d3d == nullptr) {
    g_lastError = "Direct3D 9 could not be created.";
    return nullptr;
  }
  D3DPRESENT_PARAMETERS present = {};
  const bool fullScreen = (flags & USE_FULLSCREEN) != 0;
  present.BackBufferWidth = width;
  present.BackBufferHeight = height;
  present.BackBufferFormat = fullScreen ? D3DFMT_X8R8G8B8 : D3DFMT_UNKNOWN;
  present.BackBufferCount = 1;
  present.SwapEffect = D3DSWAPEFFECT_DISCARD;
  present.hDeviceWindow = deviceWindow;
  present.Windowed = fullScreen ? FALSE : TRUE;
  present.EnableAutoDepthStencil = TRUE;
  present.AutoDepthStencilFormat = D3DFMT_D24S8;
  present.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;

  const D3DDEVTYPE type = deviceType == 0 ? D3DDEVTYPE_HAL : static_cast<D3DDEVTYPE>(deviceType);
  IDirect3DDevice9* device = nullptr;
  HRESULT result =
      d3d->CreateDevice(adapter, type, focusWindow, D3DCREATE_HARDWARE_VERTEXPROCESSING, &present, &device);
  if (FAILED(result)) {
    result =
        d3d->CreateDevice(adapter, type, focusWindow, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &present, &device);
  }
  if (FAILED(result) || device == nullptr) {
    char text[128];
    std::snprintf(text, sizeof(text), "The Direct3D 9 device could not be created (0x%08lX).",
                  static_cast<unsigned long>(result));
    g_lastError = text;
    d3d->Release();
    return nullptr;
  }

  auto* renderer = new NiDX9Renderer;
  renderer->m_pkD3D = d3d;
  renderer->m_pkDevice = device;
  renderer->m_kPresent = present;
  if (renderer->m_kPresent.BackBufferWidth == 0 || renderer->m_kPresent.BackBufferHeight == 0) {
    IDirect3DSurface9* back = nullptr;
    if (SUCCEEDED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back))) {
      D3DSURFACE_DESC desc = {};
      back->GetDesc(&desc);
      renderer->m_kPresent.BackBufferWidth = desc.Width;
      renderer->m_kPresent.BackBufferHeight = desc.Height;
      back->Release();
    }
  }
  Ni2DBufferPtr back = Ni2DBuffer::CreateWithData(renderer->m_kPresent.BackBufferWidth,
                                                  renderer->m_kPresent.BackBufferHeight, new BackBufferData);
  NiRenderTargetGroupPtr group = NiRenderTargetGroup::Create(back, renderer, nullptr);
  renderer->SetDefaultRenderTargetGroup(group);
  renderer->SetDefaultRenderStates();
  return renderer;
}

const char* NiDX9Renderer::GetLastErrorString() { return g_lastError.c_str(); }

NiDX9Renderer::~NiDX9Renderer() {
  if (m_pkDevice != nullptr) m_pkDevice->Release();
  if (m_pkD3D != nullptr) m_pkD3D->Release();
}

void NiDX9Renderer::SetBackgroundColor(const NiColor& colour) { m_kBackground = colour; }

bool NiDX9Renderer::SetDefaultRenderStates() {
  if (m_pkDevice == nullptr) return false;
  m_pkDevice->SetRenderState(D3DRS_LIGHTING, FALSE);
  m_pkDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  m_pkDevice->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
  m_pkDevice->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
  m_pkDevice->SetTexture(0, nullptr);
  return true;
}

bool NiDX9Renderer::Recover() {
  const HRESULT level = m_pkDevice->TestCooperativeLevel();
  if (level == D3DERR_DEVICENOTRESET) {
    if (FAILED(m_pkDevice->Reset(&m_kPresent))) return false;
    SetDefaultRenderStates();
    return true;
  }
  return SUCCEEDED(level);
}

bool NiDX9Renderer::BeginFrameConcrete() {
  if (m_pkDevice == nullptr) return false;
  // A lost device that cannot be reset yet still runs the frame: its calls
  // do nothing until it is back.
  Recover();
  m_bInScene = SUCCEEDED(m_pkDevice->BeginScene());
  return true;
}

bool NiDX9Renderer::EndFrameConcrete() {
  if (m_pkDevice == nullptr) return false;
  if (m_bInScene) m_pkDevice->EndScene();
  m_bInScene = false;
  return true;
}

bool NiDX9Renderer::DisplayFrameConcrete() {
  if (m_pkDevice == nullptr) return false;
  return SUCCEEDED(m_pkDevice->Present(nullptr, nullptr, nullptr, nullptr));
}

bool NiDX9Renderer::BeginUsingRenderTargetGroupConcrete(NiRenderTargetGroup* /*group*/,
                                                        std::uint32_t clearMode) {
  if (m_pkDevice == nullptr) return false;
  DWORD clear = 0;
  if (clearMode & CLEAR_BACKBUFFER) clear |= D3DCLEAR_TARGET;
  if (clearMode & CLEAR_ZBUFFER) clear |= D3DCLEAR_ZBUFFER;
  if (clearMode & CLEAR_STENCIL) clear |= D3DCLEAR_STENCIL;
  if (clear != 0) m_pkDevice->Clear(0, nullptr, clear, ToD3DColour(m_kBackground), 1.0f, 0);
  return true;
}

void NiDX9Renderer::SetCameraDataConcrete(const NiPoint3& location, const NiPoint3& direction,
                                          const NiPoint3& up, const NiPoint3& right,
                                          const NiViewFrustum& frustum, const NiRect<float>& viewport) {
  m_kLocation = location;
  m_kDirection = direction;
  m_kUp = up;
  m_kRight = right;
  m_kFrustum = frustum;
  m_kViewport = viewport;
}

bool NiDX9Renderer::RenderObject(NiRenderObject* object) {
  if (object == nullptr || m_pkDevice == nullptr || !m_bInScene) return false;
  const NiSphereBound& bound = object->GetWorldBound();
  const NiPoint3 offset(bound.m_kCenter.x - m_kLocation.x, bound.m_kCenter.y - m_kLocation.y,
                        bound.m_kCenter.z - m_kLocation.z);
  const float depth = Dot(offset, m_kDirection);
  if (depth <= m_kFrustum.m_fNear || m_kFrustum.m_fRight == m_kFrustum.m_fLeft ||
      m_kFrustum.m_fTop == m_kFrustum.m_fBottom) {
    return false;
  }
  // Position in the frustum as fractions of the viewport, then pixels.
  const float u =
      (Dot(offset, m_kRight) / depth - m_kFrustum.m_fLeft) / (m_kFrustum.m_fRight - m_kFrustum.m_fLeft);
  const float v =
      (m_kFrustum.m_fTop - Dot(offset, m_kUp) / depth) / (m_kFrustum.m_fTop - m_kFrustum.m_fBottom);
  const float width = static_cast<float>(m_kPresent.BackBufferWidth);
  const float height = static_cast<float>(m_kPresent.BackBufferHeight);
  const float left = m_kViewport.m_left * width;
  const float top = (1.0f - m_kViewport.m_top) * height;
  const float portWidth = (m_kViewport.m_right - m_kViewport.m_left) * width;
  const float portHeight = (m_kViewport.m_top - m_kViewport.m_bottom) * height;
  const float x = left + u * portWidth;
  const float y = top + v * portHeight;
  const float half =
      std::max(1.0f, bound.m_fRadius / depth / (m_kFrustum.m_fRight - m_kFrustum.m_fLeft) * portWidth);
  // A colour from the object's place, so neighbours differ.
  const float place = std::clamp(
      bound.m_kCenter.x * 7.0f + bound.m_kCenter.y * 13.0f + bound.m_kCenter.z * 3.0f, -1.0e6f, 1.0e6f);
  const auto hue = static_cast<std::uint32_t>(static_cast<std::int32_t>(place));
  const DWORD colour = D3DCOLOR_XRGB(96 + (hue * 53) % 160, 96 + (hue * 97) % 160, 96 + (hue * 31) % 160);
  const float z = std::clamp(depth / m_kFrustum.m_fFar, 0.0f, 1.0f);
  const MarkerVertex quad[4] = {{x - half, y - half, z, 1.0f, colour},
                                {x + half, y - half, z, 1.0f, colour},
                                {x - half, y + half, z, 1.0f, colour},
                                {x + half, y + half, z, 1.0f, colour}};
  m_pkDevice->SetFVF(kMarkerFvf);
  return SUCCEEDED(m_pkDevice->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(MarkerVertex)));
}
