// The client program's entry point: the process start-up, the main loop and
// the shutdown with what this program has.
#include <windows.h>

#include <string>

#include "app/ClientEngine.h"
#include "app/ClientFrameSteps.h"
#include "app/ClientProcess.h"
#include "app/FrameDrawer.h"
#include "app/RendererSystem.h"
#include "app/win32/Win32AcceleratorTable.h"
#include "client/cltClient.h"
#include "engine/main/render/NiRenderer.h"
#include "n3d/world/NWorldManager.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandRemainder, int showCommand) {
  Win32AcceleratorTable accelerators(instance);
  RendererSystem& renderers = PlatformRendererSystem();
  ClientEngine engine(renderers);
  FrameDrawer drawer(renderers);
  ClientFrameSteps steps(drawer);
  // The world's screenshot step saves the device's back buffer.
  NWorldManager::SetBackBufferSaver([&renderers](const std::string& path) {
    NiRenderer* renderer = NiRenderer::GetRenderer();
    return renderer != nullptr && renderers.SaveBackBuffer(*renderer, path);
  });

  ClientProcess::Services services;
  services.instance = instance;
  services.accelerators = &accelerators;
  services.engine = &engine;
  services.steps = &steps;
  services.createClient = [](const char16_t* className, platform::WindowHandle window, void* programInstance,
                             std::int32_t runMode, std::int32_t serviceCode) -> cltClient* {
    auto* client = new cltClient(className, window, programInstance, runMode, serviceCode);
    // A screenshot is saved by the current world after the next frame.
    client->SetScreenshotSaver([](const std::string& path) {
      NWorldManager* world = NWorldManager::GetCurrent();
      return world != nullptr && world->RequestScreenshot(path);
    });
    return client;
  };
  const std::u16string remainder = commandRemainder != nullptr
                                       ? std::u16string(reinterpret_cast<const char16_t*>(commandRemainder))
                                       : std::u16string();
  ClientProcess process(std::move(services));
  const int code = process.Run(remainder, showCommand);
  NWorldManager::SetBackBufferSaver(nullptr);
  return code;
}
