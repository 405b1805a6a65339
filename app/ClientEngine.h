#pragma once
// The client's engine and renderer start. StartEngine, run by the process
// start-up right after the main window exists, creates the application
// directory service, the pooled engine allocator and the start-up options,
// reads the engine switches of "Setting.ini", starts the engine libraries
// and installs the client's image converter. StartRenderer, run by the
// client's initialisation once the screen size is known, creates the
// renderer (the Direct3D 9 renderer on Windows), refuses a device without
// shader profiles, creates the shader helper and builds the three worlds.
// StopEngine releases everything in reverse. Each object created is
// followed by a memory checkpoint labelled with its name.
#include <cstdint>
#include <string>

#include "app/EngineSettings.h"
#include "app/EngineStart.h"
#include "app/RendererSystem.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/system/NiPointer.h"
#include "platform/Window.h"

class NiInitOptions;
class NiPooledAllocator;
class cltShaderHelper;

// The engine allocator and start-up options (null outside the engine's
// life) and the shader helper (null until the renderer start).
extern NiPooledAllocator* g_lpAllocator;
extern NiInitOptions* g_lpInitOption;
extern cltShaderHelper* g_pkShaderHelper;

// Makes textures whose mipmap preference is "default" use mipmaps.
void SetDefaultMipmapping(bool mipmap);

class ClientEngine : public EngineStart {
 public:
  static constexpr std::uint32_t kChunkSize = 25600;
  static constexpr std::uint32_t kWindowedFlags = 40;
  static constexpr std::uint32_t kFullScreenFlags = 44;
  static constexpr std::int32_t kWorldCount = 3;
  static constexpr char kNoShaderText[] = "This Graphic Device No Shader\nPlease Check Your GraphicCard";
  static constexpr char kCreateWorldText[] = "CreateWorld Error!!!!!!!";

  explicit ClientEngine(RendererSystem& renderers = PlatformRendererSystem());
  ~ClientEngine() override;
  ClientEngine(const ClientEngine&) = delete;
  ClientEngine& operator=(const ClientEngine&) = delete;

  // The running engine start (the one that last started the engine), or null.
  static ClientEngine* Get();

  // EngineStart.
  bool Start(platform::WindowHandle window) override { return StartEngine(window); }
  // After a failed start: releases what the renderer start made, shuts the
  // engine libraries down and deletes the options and the allocator.
  void ReleaseAfterFailedStart() override;
  void Shutdown() override { StopEngine(g_pkShaderHelper); }

  bool StartEngine(platform::WindowHandle window);
  // The screen size and the display options come from the client object
  // (without one, the window's client area, windowed).
  bool StartRenderer(platform::WindowHandle window);
  void StopEngine(cltShaderHelper* shaderHelper);

  const EngineSettings& GetSettings() const { return settings_; }
  NiRenderer* GetRenderer() const { return renderer_; }
  // The renderer's device, for code that calls the device directly.
  void* GetDevice() const { return device_; }
  RendererSystem& GetRendererSystem() const { return renderers_; }
  // The arguments the renderer was last created with.
  const RendererSystem::CreateArgs& GetCreateArgs() const { return createArgs_; }

 private:
  void ReleaseWorlds();
  // Releases the renderer, shuts the engine libraries down and deletes the
  // options and the allocator.
  void ReleaseLibraries();

  RendererSystem& renderers_;
  EngineSettings settings_;
  NiPointer<NiRenderer> renderer_;
  void* device_ = nullptr;
  RendererSystem::CreateArgs createArgs_;
  bool librariesStarted_ = false;
};
