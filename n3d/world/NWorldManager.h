#pragma once
// The 3D worlds of the client. The world system holds a fixed number of
// worlds (three in the client: 0 the main map, 1 the battle map, 2 the
// battlefield), one of which is current. Each world, once created, has a
// scene, a camera controller and the culling state it is drawn with, and
// draws in named passes: shadows, the extra step of its second drawing
// object, water, reflections and the world itself. While the draw list is
// switched on, every pass a world runs is noted in it, in order, so that
// the order of a frame can be read back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiVisibleArray.h"
#include "engine/system/NiPointer.h"
#include "n3d/world/NCameraController.h"
#include "n3d/world/NWorldCullingProcess.h"

class NiRenderer;

class NWorldManager {
 public:
  static constexpr std::int32_t kMainMap = 0;
  static constexpr std::int32_t kBattleMap = 1;
  static constexpr std::int32_t kBattleField = 2;

  // Makes the world system with `count` worlds (none created, none
  // selected); false when one exists already or the count is not 1..8.
  static bool CreateWorldSystem(std::int32_t mode, std::int32_t count);
  // Destroys every world and the system; nothing is current afterwards.
  static void ShutdownWorldSystem();
  static bool HasWorldSystem();
  static std::int32_t GetWorldCount();
  static std::int32_t GetMode();

  // Makes world `index` current; false (nothing changes) outside the system.
  static bool SelectWorld(std::int32_t index);
  // The current world, or null.
  static NWorldManager* GetCurrent();
  static NWorldManager* GetWorld(std::int32_t index);

  // The 3D layer's global mode value (1 until the start-up clears it).
  static std::uint8_t GetGlobalMode();
  static void SetGlobalMode(std::uint8_t value);

  // The passes run since the list was last cleared, as "<pass>:<world>";
  // off (and empty) by default. Callers may add passes of their own.
  static void SetDrawListEnabled(bool on);
  static const std::vector<std::string>& GetDrawList();
  static void NoteDrawPass(const std::string& pass);
  static void ClearDrawList();

  ~NWorldManager();
  NWorldManager(const NWorldManager&) = delete;
  NWorldManager& operator=(const NWorldManager&) = delete;

  std::int32_t GetIndex() const { return m_iIndex; }
  // Creates the world's scene, camera controller and culling state; true
  // when they exist (a second call changes nothing).
  bool CreateWorld();
  bool IsCreated() const { return m_bCreated; }
  // Releases what the world holds for drawing (the scene and its culling).
  void ReleaseWorldServices();

  // The world's scene root (null before creation).
  NiNode* GetScene() const { return m_spScene; }
  NCameraController* GetCameraController() const { return m_pkCamera.get(); }

  // The first special flag: while 1, the frame runs the extra draw step.
  std::uint8_t GetSpecialFlag() const { return m_ucSpecialFlag; }
  void SetSpecialFlag(std::uint8_t value) { m_ucSpecialFlag = value; }
  // Nonzero while the world is hidden (not ready to be seen).
  std::int32_t GetHidden() const { return m_iHidden; }
  void SetHidden(std::int32_t value) { m_iHidden = value; }
  std::int32_t GetTreeDetail() const { return m_iTreeDetail; }
  void SetTreeDetail(std::int32_t detail) { m_iTreeDetail = detail; }
  // Reflections are drawn when switched on and the world has a target.
  bool HasReflections() const { return m_bReflections; }
  void SetReflections(bool on) { m_bReflections = on; }

  // --- Passes ---------------------------------------------------------------------
  void DrawShadow();
  // The extra step of the world's second drawing object.
  void DrawExtra();
  void DrawWater(float time);
  void RenderReflections(NiRenderer* renderer);
  // Culls the scene with the camera controller's camera and draws what is
  // visible in one render-target pass of the current renderer (cleared
  // first); returns the number of objects drawn, 0 without a renderer or
  // scene.
  std::uint32_t DrawActiveWorld();
  std::uint32_t GetLastDrawnCount() const { return m_uiLastDrawn; }

  // --- Screenshots ------------------------------------------------------------------
  // Saves the back buffer under a path; false when it could not.
  using BackBufferSaver = std::function<bool(const std::string& path)>;
  static void SetBackBufferSaver(BackBufferSaver saver);
  // Asks for a screenshot saved by the next screenshot step; true once asked.
  bool RequestScreenshot(const std::string& path);
  bool IsScreenshotPending() const { return !m_ScreenshotPath.empty(); }
  // The screenshot step of every drawn frame: saves the requested picture
  // (nothing when none was asked); true when one was saved.
  bool SaveScreenshot();

 private:
  explicit NWorldManager(std::int32_t index) : m_iIndex(index) {}
  void Note(const char* pass);

  std::int32_t m_iIndex;
  bool m_bCreated = false;
  NiNodePtr m_spScene;
  std::unique_ptr<NCameraController> m_pkCamera;
  std::unique_ptr<NiVisibleArray> m_pkVisible;
  NiPointer<NWorldCullingProcess> m_spCuller;
  std::uint8_t m_ucSpecialFlag = 0;
  std::int32_t m_iHidden = 0;
  std::int32_t m_iTreeDetail = 0;
  bool m_bReflections = false;
  std::uint32_t m_uiLastDrawn = 0;
  std::string m_ScreenshotPath;
};
