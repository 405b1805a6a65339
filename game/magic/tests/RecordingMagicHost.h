#pragma once
// A battle and scene for the magic effects that answer from settable state
// and record every call they receive, in order.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/magic/IMagicBattle.h"
#include "game/magic/IMagicScene.h"

namespace magictest {

struct BulletCall {
  int kind = 0;
  int magicKind = 0;
  int caster = 0;
  MagicParamRecord param;
  MagicPoint from;
  cltOrderTarget target;
  MagicPoint to;
};

struct SmokeCall {
  int kind = 0;
  MagicPoint point;
  float size = 0.0f;
};

struct TestChar {
  bool inUse = true;
  MagicCharHandle handle{1, 0};
  MagicPoint position;
  MagicPoint front;
  MagicBattleCharInfo info;
};

class RecordingMagicHost : public IMagicBattle, public IMagicScene {
 public:
  // State the answers come from.
  bool battleField = false;
  float speedFactor = 1.0f;
  int frameTime = 0;
  bool cameraControl = true;
  const void* cameraWork = nullptr;
  bool cameraPlaying = false;
  bool loaderEnabled = true;
  std::map<int, TestChar> chars;  // battle slots
  std::vector<int> livingSoldiers;
  std::map<int, int> uniques;  // person -> character unique
  std::set<int> validBF;
  std::map<int, MagicPoint> bfPositions;
  std::map<std::u16string, int> smokeKinds;
  std::map<std::u16string, int> bulletKinds;
  int freeSlotsLeft = 99;  // FindFreeSlot hands out at most this many

  // What was asked.
  std::vector<std::string> calls;
  std::vector<BulletCall> bullets;
  std::vector<SmokeCall> smokes;
  std::vector<std::pair<int, int>> orders;  // creature slot, target

  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  void Log(const char* format, int a = 0, int b = 0, int c = 0) {
    char text[128];
    std::snprintf(text, sizeof(text), format, a, b, c);
    calls.emplace_back(text);
  }

  // IMagicBattle
  bool IsBattleField() override { return battleField; }
  float GetSpeedFactor() override { return speedFactor; }
  bool IsInUse(int slot) override {
    auto it = chars.find(slot);
    return it != chars.end() && it->second.inUse;
  }
  MagicCharHandle GetCharHandle(int slot) override {
    auto it = chars.find(slot);
    return it != chars.end() ? it->second.handle : MagicCharHandle{};
  }
  MagicPoint GetWorldPosition(int slot) override { return chars[slot].position; }
  MagicPoint GetFrontPoint(int slot) override { return chars[slot].front; }
  MagicBattleCharInfo GetCharInfo(int slot) override { return chars[slot].info; }
  void SetTeamValue(int slot, int teamValue) override {
    chars[slot].info.teamValue = teamValue;
    Log("SetTeamValue %d %d", slot, teamValue);
  }
  void ClearTransparency() override { Log("ClearTransparency"); }
  void RemoveChar(int slot) override {
    chars[slot].inUse = false;
    Log("RemoveChar %d", slot);
  }
  int FindFreeSlot() override {
    if (freeSlotsLeft <= 0) return 0;
    for (int slot = 1; slot <= 99; ++slot) {
      if (!IsInUse(slot)) return slot;
    }
    return 0;
  }
  int GetLivingSoldierChars(int slot, int (&out)[kMaxLivingSoldiers]) override {
    Log("GetLivingSoldierChars %d", slot);
    int n = 0;
    for (int s : livingSoldiers) {
      if (n < kMaxLivingSoldiers) out[n++] = s;
    }
    return n;
  }
  void CreateCreature(int slot, int person, int charKind, const MagicPoint& point) override {
    chars[slot].position = point;
    chars[slot].info.person = person;
    chars[slot].info.soldierSlot = -1;
    Log("CreateCreature %d %d %d", slot, person, charKind);
    Log(loaderEnabled ? "loader on" : "loader off");
  }
  void MarkInUse(int slot) override {
    chars[slot].inUse = true;
    --freeSlotsLeft;
  }
  bool PushTargetOrder(int slot, int target, const MagicParamRecord&) override {
    orders.emplace_back(slot, target);
    return true;
  }
  MagicPoint GetFormationCellPos(int playerIndex, int cell) override {
    Log("GetFormationCellPos %d %d", playerIndex, cell);
    return MagicPoint{100.0f + static_cast<float>(playerIndex), 200.0f + static_cast<float>(cell), 0.0f};
  }
  void ApplyActionResults(const MagicParamRecord& param, int target) override {
    Log("ApplyActionResults %d %d", param.action, target);
  }
  void ApplyQueuedCharInfo(const MagicParamRecord& param) override {
    Log("ApplyQueuedCharInfo %d", param.action);
  }
  void MarkActionDone(const MagicParamRecord& param) override { Log("MarkActionDone %d", param.action); }
  int GetCharUnique(int person) override { return uniques[person]; }
  void ClearSoldierKind(int person, int soldierSlot) override {
    Log("ClearSoldierKind %d %d", person, soldierSlot);
  }
  bool IsValidBFChar(int index) override { return validBF.count(index) != 0; }
  MagicPoint GetBFWorldPosition(int index) override { return bfPositions[index]; }
  MagicPoint GetBFStoredPosition(int index) override { return bfPositions[index]; }
  void ApplyBFActionResults(const MagicParamRecord& param, int target) override {
    Log("ApplyBFActionResults %d %d", param.action, target);
  }

  // IMagicScene
  int GetFrameTime() override { return frameTime; }
  int FindSmokeKind(const char16_t* name) override {
    auto it = smokeKinds.find(name != nullptr ? std::u16string(name) : std::u16string());
    return it != smokeKinds.end() ? it->second : -1;
  }
  int CreateSmoke(std::int16_t kind, const MagicPoint& point, int, const char*, int, float, float size, int,
                  int) override {
    smokes.push_back(SmokeCall{kind, point, size});
    Log("CreateSmoke %d", kind);
    return 1;
  }
  int FindBulletKind(const char16_t* name) override {
    auto it = bulletKinds.find(name != nullptr ? std::u16string(name) : std::u16string());
    return it != bulletKinds.end() ? it->second : 0;
  }
  int CreateBullet(int bulletKind, int magicKind, int caster, const MagicParamRecord& param,
                   const MagicPoint& from, const cltOrderTarget& target, const MagicPoint& to, float, int,
                   int) override {
    bullets.push_back(BulletCall{bulletKind, magicKind, caster, param, from, target, to});
    Log("CreateBullet %d", bulletKind);
    return 1;
  }
  bool HasCameraControl() override { return cameraControl; }
  const void* GetCurrentCameraWork() override { return cameraWork; }
  bool IsCameraPlaying() override { return cameraPlaying; }
  void LookAtCharToward(const MagicCharHandle& a, const MagicCharHandle& b, int transitionMs, int,
                        float) override {
    Log("LookAtCharToward %d %d %d", a.name, b.name, transitionMs);
  }
  void MoveAroundChar(int fromPreset, int toPreset, int, const MagicCharHandle&, int) override {
    Log("MoveAroundChar %d %d", fromPreset, toPreset);
  }
  void MoveTo(const CameraMoveTarget& target, int durationMs, int) override {
    lastMove = target;
    Log("MoveTo %d", durationMs);
  }
  void TurnAroundChar(int anglePreset, int, int, const MagicCharHandle&, int) override {
    Log("TurnAroundChar %d", anglePreset);
  }
  void SetView(const CameraMoveTarget& view) override {
    lastView = view;
    Log("SetView");
  }
  bool RestoreCamera() override {
    Log("RestoreCamera");
    return true;
  }
  void StopCamera() override { Log("StopCamera"); }
  MagicPoint GetCharPosition(const MagicCharHandle& handle) override {
    Log("GetCharPosition %d", handle.name);
    return MagicPoint{1.0f, 2.0f, 3.0f};
  }
  float GetTerrainHeight(float, float) override { return 7.5f; }
  bool IsBackgroundLoaderEnabled() override { return loaderEnabled; }
  void SetBackgroundLoaderEnabled(bool enabled) override { loaderEnabled = enabled; }

  CameraMoveTarget lastMove;
  CameraMoveTarget lastView;
};

}  // namespace magictest
