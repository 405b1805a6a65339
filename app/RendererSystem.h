#pragma once
// What the engine start and the frame drawing need of the concrete
// renderer. On Windows it is the Direct3D 9 renderer with D3DX's shader
// profiles; in the native build the recording renderer stands in for it.
// Tests may hand the engine start a system of their own.
#include <cstdint>
#include <string>

#include "engine/math/NiColor.h"
#include "platform/Window.h"

class NiRenderer;

class RendererSystem {
 public:
  // The renderer's creation arguments as the start-up fixes them.
  struct CreateArgs {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t flags = 0;  // 40 windowed, 44 full screen
    platform::WindowHandle deviceWindow = nullptr;
    platform::WindowHandle focusWindow = nullptr;
    std::uint32_t adapter = 0;
    std::uint32_t deviceType = 0;
    // The renderer's own further parameters, in order.
    std::uint32_t params[7] = {};
  };

  virtual ~RendererSystem() = default;

  // A new renderer (it becomes the current one), or null.
  virtual NiRenderer* Create(const CreateArgs& args) = 0;
  // Why the last creation failed.
  virtual std::string LastErrorText() = 0;
  // The renderer's device (its Direct3D 9 device on Windows); may be null.
  virtual void* GetDevice(NiRenderer& renderer) = 0;
  // The best vertex-shader and pixel-shader profiles of the renderer's
  // device; an empty text when there is none.
  virtual void GetShaderProfiles(NiRenderer& renderer, std::string& vertex, std::string& pixel) = 0;
  // The device's cooperative-level test: negative when the device is lost;
  // 0 for a renderer that is not the Direct3D 9 renderer.
  virtual std::int32_t TestCooperativeLevel(NiRenderer& renderer) = 0;
  // Resets the renderer's render-state object to its default states; false
  // when it has none.
  virtual bool ResetRenderStates(NiRenderer& renderer) = 0;
  virtual void SetBackgroundColor(NiRenderer& renderer, const NiColor& colour) = 0;
  // Saves the device's back buffer as a picture file; false when it cannot.
  virtual bool SaveBackBuffer(NiRenderer& renderer, const std::string& path) = 0;
};

// The platform's renderer system (one per process).
RendererSystem& PlatformRendererSystem();
