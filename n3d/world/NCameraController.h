#pragma once
// A world's camera controller: it owns the camera the world is drawn with,
// keeps the screen rectangle it was given and is updated once per drawn
// frame before drawing and finished after it.
#include <cstdint>

#include "engine/main/scene/NiCamera.h"
#include "engine/math/NiRect.h"
#include "engine/system/NiMemObject.h"

class NCameraController : public NiMemObject {
 public:
  NCameraController();
  virtual ~NCameraController();
  NCameraController(const NCameraController&) = delete;
  NCameraController& operator=(const NCameraController&) = delete;

  NiCamera* GetCamera() const { return m_spCamera; }
  // The screen rectangle in pixels; the camera's frustum is fitted to its
  // aspect.
  void SetScreenRect(const NiRect<std::int32_t>& rect);
  const NiRect<std::int32_t>& GetScreenRect() const { return m_kScreenRect; }

  // Before the world is drawn: brings the camera's world data up to date.
  virtual void Update();
  // After the frame's passes.
  virtual void FinishFrame();

  std::uint32_t GetUpdateCount() const { return m_uiUpdates; }
  std::uint32_t GetFinishCount() const { return m_uiFinishes; }

 private:
  NiCameraPtr m_spCamera;
  NiRect<std::int32_t> m_kScreenRect;
  std::uint32_t m_uiUpdates = 0;
  std::uint32_t m_uiFinishes = 0;
};
