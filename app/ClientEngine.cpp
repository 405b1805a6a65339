#include "app/ClientEngine.h"

#include <cstdio>

#include "client/ProcessGlobals.h"
#include "client/cltClient.h"
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/init/NiInitOptions.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/shader/NiMaterial.h"
#include "engine/main/texture/NiImageConverter.h"
#include "engine/main/texture/NiTexture.h"
#include "engine/math/NiColor.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/renderers/dx9/NiDX9RendererSDM.h"
#include "engine/system/NiPooledAllocator.h"
#include "n3d/world/NWorldManager.h"
#include "n3d/world/NWorldSwitches.h"
#include "net/NApplicationDirectory.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "presentation/cltClientConfig.h"
#include "presentation/cltImageConverter.h"
#include "presentation/cltShaderHelper.h"
#include "support/MemCheckpoint.h"

// The engine libraries the client runs register themselves through the
// headers above; the engine start initialises them in dependency order.

NiPooledAllocator* g_lpAllocator = nullptr;
NiInitOptions* g_lpInitOption = nullptr;
cltShaderHelper* g_pkShaderHelper = nullptr;

void SetDefaultMipmapping(bool mipmap) { NiTexture::SetMipmapByDefault(mipmap); }

namespace {

ClientEngine* g_pRunning = nullptr;

void ShowError(platform::WindowHandle owner, const char* text, const char16_t* caption) {
  platform::ShowMessageBox(owner, platform::AnsiToUtf16(text), caption, platform::mb::Ok);
}

// A path relative to the program's folder made absolute (260 characters);
// empty when the service is missing or the result does not fit.
std::string ResolveInProgramFolder(const char* relative) {
  NApplicationDirectory* folder = NApplicationDirectory::GetInstance();
  char resolved[NApplicationDirectory::kPathSize] = {};
  if (folder == nullptr || folder->ResolvePath(relative, resolved, NApplicationDirectory::kPathSize) == 0) {
    return {};
  }
  return resolved;
}

}  // namespace

ClientEngine::ClientEngine(RendererSystem& renderers) : renderers_(renderers) {}

ClientEngine::~ClientEngine() {
  if (g_pRunning == this) g_pRunning = nullptr;
}

ClientEngine* ClientEngine::Get() { return g_pRunning; }

bool ClientEngine::StartEngine(platform::WindowHandle /*window*/) {
  g_pRunning = this;
  // The client's initialisation starts the renderer through this engine.
  cltClient::SetRendererStart([this](platform::WindowHandle window) { return StartRenderer(window); });
  NApplicationDirectory::CreateInstance();
  MemCheckpoint("NApplicationDirectory::CreateInstance");

  g_lpAllocator = new NiPooledAllocator(kChunkSize);
  MemCheckpoint("g_lpAllocator");
  g_lpInitOption = new NiInitOptions(g_lpAllocator);
  MemCheckpoint("g_lpInitOption");

  NApplicationDirectory* folder = NApplicationDirectory::GetInstance();
  settings_ = EngineSettings::Read(folder != nullptr ? folder->Folder() : std::string("."));
  g_lpInitOption->SetFloodgateMultithreaded(settings_.floodgateMultithreaded);
  NWorldSwitches::drawDoodadABV = settings_.drawDoodadABV;
  NWorldSwitches::drawCharacterABV1 = settings_.drawCharacterABV1;
  NWorldSwitches::drawCharacterABV2 = settings_.drawCharacterABV2;
  NWorldSwitches::wireframeDecal = settings_.wireframeDecal;
  NWorldSwitches::characterABVRadius = settings_.characterABVRadius;

  if (!NiInit(g_lpInitOption)) return false;
  librariesStarted_ = true;
  MemCheckpoint("NiInit");

  NiImageConverter::SetImageConverter(new cltImageConverter);
  MemCheckpoint("NiImageConverter::SetImageConverter");
  SetDefaultMipmapping(true);

  const std::string generated = ResolveInProgramFolder("Shaders\\Generated");
  if (!generated.empty()) NiMaterial::SetShaderProgramDirectory(generated.c_str());
  return true;
}

bool ClientEngine::StartRenderer(platform::WindowHandle window) {
  const cltClient* client = pclClient;
  const cltClientConfig* options = client != nullptr ? client->GetConfig() : nullptr;
  const bool fullScreen = options != nullptr && options->IsFullScreen();

  RendererSystem::CreateArgs args;
  if (fullScreen) {
    args.width = static_cast<std::uint32_t>(options->GetWidth());
    args.height = static_cast<std::uint32_t>(options->GetHeight());
    args.flags = kFullScreenFlags;
  } else {
    std::int32_t width = client != nullptr ? client->GetClientWidth() : 0;
    std::int32_t height = client != nullptr ? client->GetClientHeight() : 0;
    if (client == nullptr) platform::ClientSize(window, width, height);
    args.width = width > 0 ? static_cast<std::uint32_t>(width) : 0;
    args.height = height > 0 ? static_cast<std::uint32_t>(height) : 0;
    args.flags = kWindowedFlags;
  }
  args.deviceWindow = window;
  args.focusWindow = window;
  args.adapter = 0;
  args.deviceType = 0;
  // The renderer's own parameters: four zeros, the full-screen flag, 1, 0.
  args.params[4] = fullScreen ? 1 : 0;
  args.params[5] = 1;
  args.params[6] = 0;
  createArgs_ = args;

  renderer_ = renderers_.Create(args);
  if (renderer_ == nullptr) {
    char text[1024];
    std::snprintf(text, sizeof(text), "Direct3D Renderer error:\r\n%s\r\n",
                  renderers_.LastErrorText().c_str());
    ShowError(window, text, u"Error");
    platform::DestroyAppWindow(window);
    return false;
  }
  MemCheckpoint("CreateRenderer");

  std::string vertexProfile;
  std::string pixelProfile;
  renderers_.GetShaderProfiles(*renderer_, vertexProfile, pixelProfile);
  if (vertexProfile.empty() || pixelProfile.empty()) {
    ShowError(window, kNoShaderText, u"Error");
    platform::DestroyAppWindow(window);
    return false;
  }

  if (g_pkShaderHelper == nullptr) {
    g_pkShaderHelper = new cltShaderHelper;
    MemCheckpoint("g_pkShaderHelper");
    if (g_pkShaderHelper != nullptr) {
      const std::string shaders = ResolveInProgramFolder(".\\Shaders");
      const std::string data = shaders + "\\Data";
      const std::string dataDx9 = shaders + "\\Data\\DX9";
      const char* programFolders[] = {dataDx9.c_str()};
      const char* shaderFolders[] = {data.c_str()};
      g_pkShaderHelper->ShaderStartUp(programFolders, 1, shaderFolders, 1);
    }
  }

  MemCheckpoint("CreateWorldManager[Before]");
  const bool system = NWorldManager::CreateWorldSystem(2, kWorldCount);
  MemCheckpoint("CreateWorldManager[After]");
  if (!system) {
    ShowError(window, kCreateWorldText, u"");
    return false;
  }

  renderers_.SetBackgroundColor(*renderer_, NiColor::BLACK);

  static const char* const kWorldLabels[kWorldCount] = {"CreateWorld_MAINMAP", "CreateWorld_BATTLEMAP",
                                                        "CreateWorld_BATTLEFIELD"};
  for (std::int32_t i = 0; i < kWorldCount; ++i) {
    NWorldManager::SelectWorld(i);
    NWorldManager* world = NWorldManager::GetCurrent();
    if (world == nullptr || !world->CreateWorld()) {
      ShowError(window, kCreateWorldText, u"");
      return false;
    }
    if (i == NWorldManager::kBattleField) {
      world->SetSpecialFlag(1);
      NWorldManager::SetGlobalMode(0);
    }
    MemCheckpoint(kWorldLabels[i]);
  }

  device_ = renderers_.GetDevice(*renderer_);

  const std::int32_t treeDetail = 0;
  for (std::int32_t i = 0; i < kWorldCount; ++i) {
    NWorldManager::SelectWorld(i);
    NWorldManager::GetCurrent()->SetTreeDetail(treeDetail);
  }
  return true;
}

void ClientEngine::ReleaseWorlds() {
  if (NWorldManager* world = NWorldManager::GetCurrent()) world->ReleaseWorldServices();
  NWorldManager::ShutdownWorldSystem();
}

void ClientEngine::ReleaseLibraries() {
  device_ = nullptr;
  renderer_ = nullptr;
  if (librariesStarted_) NiShutdown();
  librariesStarted_ = false;
  delete g_lpInitOption;
  g_lpInitOption = nullptr;
  delete g_lpAllocator;
  g_lpAllocator = nullptr;
  if (g_pRunning == this) g_pRunning = nullptr;
}

void ClientEngine::ReleaseAfterFailedStart() {
  cltClient::SetRendererStart(nullptr);
  ReleaseWorlds();
  delete g_pkShaderHelper;
  g_pkShaderHelper = nullptr;
  ReleaseLibraries();
}

void ClientEngine::StopEngine(cltShaderHelper* shaderHelper) {
  cltClient::SetRendererStart(nullptr);
  ReleaseWorlds();
  NApplicationDirectory::DestroyInstance();
  delete shaderHelper;
  if (shaderHelper == g_pkShaderHelper) g_pkShaderHelper = nullptr;
  ReleaseLibraries();
}
