#pragma once
// What the magic manager and its effects ask of the client's scene: the
// frame clock, the smoke and projectile managers, the camera control, the
// 3D world and the background loader. The client fills it.
#include <cstdint>

#include "game/magic/CameraMoveTarget.h"
#include "game/magic/MagicEvent.h"
#include "game/magic/MagicGeometry.h"

class IMagicScene {
 public:
  virtual ~IMagicScene() = default;

  // The client's frame time in milliseconds.
  virtual int GetFrameTime() = 0;

  // Smoke manager: the kind of a name (without regard to case), -1 for no
  // name, "NULL" or an unknown one; Create gives the smoke index, 0 when
  // none was made.
  virtual int FindSmokeKind(const char16_t* name) = 0;
  virtual int CreateSmoke(std::int16_t kind, const MagicPoint& point, int attachedChar,
                          const char* attachNode, int repeatCount, float turnAngle, float size,
                          int persistent, int owner) = 0;

  // Projectile manager: the kind of an exact name, 0 when unknown; Create
  // gives the projectile slot, 0 when none was made.
  virtual int FindBulletKind(const char16_t* name) = 0;
  virtual int CreateBullet(int bulletKind, int magicKind, int caster, const MagicParamRecord& param,
                           const MagicPoint& from, const cltOrderTarget& target, const MagicPoint& to,
                           float rate, int style, int extra) = 0;

  // Camera control.
  virtual bool HasCameraControl() = 0;
  virtual const void* GetCurrentCameraWork() = 0;
  virtual bool IsCameraPlaying() = 0;
  virtual void LookAtCharToward(const MagicCharHandle& a, const MagicCharHandle& b, int transitionMs,
                                int durationMs, float distance) = 0;
  virtual void MoveAroundChar(int fromPreset, int toPreset, int durationMs, const MagicCharHandle& handle,
                              int wrap) = 0;
  virtual void MoveTo(const CameraMoveTarget& target, int durationMs, int wrap) = 0;
  virtual void TurnAroundChar(int anglePreset, int durationMs, int transitionMs,
                              const MagicCharHandle& handle, int wrap) = 0;
  virtual void SetView(const CameraMoveTarget& view) = 0;
  virtual bool RestoreCamera() = 0;
  virtual void StopCamera() = 0;

  // The position of a 3D character in world 1 (the current world is kept).
  virtual MagicPoint GetCharPosition(const MagicCharHandle& handle) = 0;
  // The terrain height of the current world.
  virtual float GetTerrainHeight(float x, float y) = 0;

  virtual bool IsBackgroundLoaderEnabled() = 0;
  virtual void SetBackgroundLoaderEnabled(bool enabled) = 0;
};
