// The Windows renderer system: the Direct3D 9 renderer, D3DX's shader
// profiles of its device and D3DX's picture writer for the back buffer.
#include <windows.h>

#include <d3d9.h>
#include <d3dx9.h>

#include <cctype>
#include <string>

#include "app/RendererSystem.h"
#include "engine/main/object/NiTypeRecord.h"
#include "engine/renderers/dx9/NiDX9Renderer.h"

namespace {

NiDX9Renderer* AsDX9(NiRenderer& renderer) {
  if (renderer.GetRendererID() != NiRenderer::RENDERER_DX9) return nullptr;
  return NiDynamicCast<NiDX9Renderer>(&renderer);
}

IDirect3DDevice9* DeviceOf(NiDX9Renderer* renderer) {
  return renderer != nullptr ? static_cast<IDirect3DDevice9*>(renderer->GetD3DDevice()) : nullptr;
}

// The picture format of a file name's extension: PNG, BMP, otherwise JPEG.
D3DXIMAGE_FILEFORMAT FormatOf(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "png") return D3DXIFF_PNG;
  if (extension == "bmp") return D3DXIFF_BMP;
  return D3DXIFF_JPG;
}

class Dx9RendererSystem : public RendererSystem {
 public:
  NiRenderer* Create(const CreateArgs& args) override {
    return NiDX9Renderer::Create(args.width, args.height, args.flags, args.deviceWindow, args.focusWindow,
                                 args.adapter, args.deviceType, args.params[0], args.params[1],
                                 args.params[2], args.params[3], args.params[4], args.params[5],
                                 args.params[6]);
  }
  std::string LastErrorText() override { return NiRenderer::GetLastErrorString(); }
  void* GetDevice(NiRenderer& renderer) override {
    NiDX9Renderer* dx9 = AsDX9(renderer);
    return dx9 != nullptr ? dx9->GetD3DDevice() : nullptr;
  }
  void GetShaderProfiles(NiRenderer& renderer, std::string& vertex, std::string& pixel) override {
    vertex.clear();
    pixel.clear();
    NiDX9Renderer* dx9 = AsDX9(renderer);
    IDirect3DDevice9* device = DeviceOf(dx9);
    if (device == nullptr) return;
    if (const char* profile = D3DXGetVertexShaderProfile(device)) vertex = profile;
    if (const char* profile = D3DXGetPixelShaderProfile(device)) pixel = profile;
  }
  std::int32_t TestCooperativeLevel(NiRenderer& renderer) override {
    NiDX9Renderer* dx9 = AsDX9(renderer);
    if (dx9 == nullptr || dx9->GetDevice() == nullptr) return 0;
    return dx9->GetDevice()->TestCooperativeLevel();
  }
  bool ResetRenderStates(NiRenderer& renderer) override {
    NiDX9Renderer* dx9 = AsDX9(renderer);
    return dx9 != nullptr && dx9->SetDefaultRenderStates();
  }
  void SetBackgroundColor(NiRenderer& renderer, const NiColor& colour) override {
    if (NiDX9Renderer* dx9 = AsDX9(renderer)) dx9->SetBackgroundColor(colour);
  }
  bool SaveBackBuffer(NiRenderer& renderer, const std::string& path) override {
    NiDX9Renderer* dx9 = AsDX9(renderer);
    IDirect3DDevice9* device = DeviceOf(dx9);
    if (device == nullptr || path.empty()) return false;
    IDirect3DSurface9* back = nullptr;
    if (FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back))) return false;
    const HRESULT saved = D3DXSaveSurfaceToFileA(path.c_str(), FormatOf(path), back, nullptr, nullptr);
    back->Release();
    return SUCCEEDED(saved);
  }
};

}  // namespace

RendererSystem& PlatformRendererSystem() {
  static Dx9RendererSystem system;
  return system;
}
