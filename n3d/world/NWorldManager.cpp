#include "n3d/world/NWorldManager.h"

#include <utility>

#include "engine/main/render/NiDrawScene.h"
#include "engine/main/render/NiRenderer.h"

namespace {

// Main thread only, like every drawing step.
struct WorldSystem {
  bool exists = false;
  std::int32_t mode = 0;
  std::vector<std::unique_ptr<NWorldManager>> worlds;
  NWorldManager* current = nullptr;
  std::uint8_t globalMode = 1;
  bool drawListOn = false;
  std::vector<std::string> drawList;
  NWorldManager::BackBufferSaver saver;
};

WorldSystem& System() {
  static WorldSystem system;
  return system;
}

}  // namespace

bool NWorldManager::CreateWorldSystem(std::int32_t mode, std::int32_t count) {
  WorldSystem& system = System();
  if (system.exists || count < 1 || count > 8) return false;
  system.exists = true;
  system.mode = mode;
  system.worlds.clear();
  for (std::int32_t i = 0; i < count; ++i) system.worlds.emplace_back(new NWorldManager(i));
  system.current = nullptr;
  return true;
}

void NWorldManager::ShutdownWorldSystem() {
  WorldSystem& system = System();
  system.current = nullptr;
  system.worlds.clear();
  system.exists = false;
  system.mode = 0;
  system.globalMode = 1;
}

bool NWorldManager::HasWorldSystem() { return System().exists; }
std::int32_t NWorldManager::GetWorldCount() { return static_cast<std::int32_t>(System().worlds.size()); }
std::int32_t NWorldManager::GetMode() { return System().mode; }

bool NWorldManager::SelectWorld(std::int32_t index) {
  NWorldManager* world = GetWorld(index);
  if (world == nullptr) return false;
  System().current = world;
  return true;
}

NWorldManager* NWorldManager::GetCurrent() { return System().current; }

NWorldManager* NWorldManager::GetWorld(std::int32_t index) {
  WorldSystem& system = System();
  if (index < 0 || index >= static_cast<std::int32_t>(system.worlds.size())) return nullptr;
  return system.worlds[static_cast<std::size_t>(index)].get();
}

std::uint8_t NWorldManager::GetGlobalMode() { return System().globalMode; }
void NWorldManager::SetGlobalMode(std::uint8_t value) { System().globalMode = value; }

void NWorldManager::SetDrawListEnabled(bool on) {
  System().drawListOn = on;
  if (!on) System().drawList.clear();
}
const std::vector<std::string>& NWorldManager::GetDrawList() { return System().drawList; }
void NWorldManager::NoteDrawPass(const std::string& pass) {
  if (System().drawListOn) System().drawList.push_back(pass);
}
void NWorldManager::ClearDrawList() { System().drawList.clear(); }

void NWorldManager::SetBackBufferSaver(BackBufferSaver saver) { System().saver = std::move(saver); }

NWorldManager::~NWorldManager() { ReleaseWorldServices(); }

bool NWorldManager::CreateWorld() {
  if (m_bCreated) return true;
  m_spScene = new NiNode;
  m_pkCamera = std::make_unique<NCameraController>();
  m_pkVisible = std::make_unique<NiVisibleArray>(1024, 1024);
  m_spCuller = new NWorldCullingProcess(m_pkVisible.get());
  m_bCreated = true;
  return true;
}

void NWorldManager::ReleaseWorldServices() {
  m_spCuller = nullptr;
  m_pkVisible.reset();
  m_pkCamera.reset();
  m_spScene = nullptr;
  m_bCreated = false;
}

void NWorldManager::Note(const char* pass) {
  if (!System().drawListOn) return;
  System().drawList.push_back(std::string(pass) + ":" + std::to_string(m_iIndex));
}

void NWorldManager::DrawShadow() { Note("DrawShadow"); }

void NWorldManager::DrawExtra() { Note("DrawExtra"); }

void NWorldManager::DrawWater(float /*time*/) { Note("DrawWater"); }

void NWorldManager::RenderReflections(NiRenderer* renderer) {
  if (renderer == nullptr || !m_bReflections) return;
  Note("RenderReflections");
}

std::uint32_t NWorldManager::DrawActiveWorld() {
  Note("DrawActiveWorld");
  m_uiLastDrawn = 0;
  NiRenderer* renderer = NiRenderer::GetRenderer();
  if (renderer == nullptr || !m_bCreated) return 0;
  if (!renderer->BeginUsingRenderTargetGroup(nullptr, NiRenderer::CLEAR_ALL)) return 0;
  const NiCamera* camera = m_pkCamera->GetCamera();
  m_uiLastDrawn = NiCullAndDrawScene(camera, m_spScene, m_spCuller, m_pkVisible.get());
  renderer->EndUsingRenderTargetGroup();
  return m_uiLastDrawn;
}

bool NWorldManager::RequestScreenshot(const std::string& path) {
  if (path.empty()) return false;
  m_ScreenshotPath = path;
  return true;
}

bool NWorldManager::SaveScreenshot() {
  if (m_ScreenshotPath.empty()) return false;
  const std::string path = std::move(m_ScreenshotPath);
  m_ScreenshotPath.clear();
  Note("SaveScreenshot");
  const BackBufferSaver& saver = System().saver;
  return saver ? saver(path) : false;
}
