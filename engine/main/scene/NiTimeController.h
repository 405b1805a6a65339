#pragma once
// The base of everything that changes an engine object over time. A
// controller is attached to one target (an NiObjectNET), which keeps its
// controllers in a singly linked chain that owns them; the controller only
// points back at its target.
//
// The base turns an application time into the controller's own "scaled"
// time: frequency and phase, the key range, the cycle type (loop, reverse,
// clamp) and the play direction. Every subclass's Update begins with the
// skip test, ShouldSkipUpdate.
#include <cstdint>

#include "engine/main/object/NiObject.h"

class NiObjectNET;

class NiTimeController : public NiObject {
  NiDeclareType

      public : enum AnimType : std::uint16_t {
        APP_TIME = 0,
        APP_INIT = 1
      };
  enum CycleType : std::uint16_t { LOOP = 0, REVERSE = 1, CLAMP = 2 };

  // The flags word.
  static constexpr std::uint16_t ANIMTYPE_MASK = 0x0001;
  static constexpr std::uint16_t CYCLETYPE_MASK = 0x0006;
  static constexpr std::uint16_t CYCLETYPE_POS = 1;
  static constexpr std::uint16_t ACTIVE_MASK = 0x0008;
  static constexpr std::uint16_t DIRECTION_MASK = 0x0010;
  static constexpr std::uint16_t MANAGERCONTROLLED_MASK = 0x0020;  // for subclasses
  static constexpr std::uint16_t COMPUTESCALEDTIME_MASK = 0x0040;
  static constexpr std::uint16_t FORCEUPDATE_MASK = 0x0080;
  static constexpr std::uint16_t kDefaultFlags = 0x004C;

  // "Not yet known" for the time members; the largest float for the low key.
  static constexpr float kInvalidTime = -3.4028235e38f;
  static constexpr float kMaxTime = 3.4028235e38f;

  NiTimeController();
  ~NiTimeController() override;

  virtual void Start(float time);
  virtual void Stop();
  virtual void Update(float time) = 0;
  // Moves the controller from its current target's chain into the new
  // target's chain.
  virtual void SetTarget(NiObjectNET* target);
  virtual bool IsTransformController() const { return false; }
  virtual float ComputeScaledTime(float time);
  virtual void OnPreDisplay() {}
  // False leaves the controller out of saved files.
  virtual bool IsStreamable() const { return true; }
  virtual void GuaranteeTimeRange(float, float) {}
  virtual bool TargetIsRequiredType() const = 0;

  // True when an update at `time` must do nothing.
  bool ShouldSkipUpdate(float time);

  NiObjectNET* GetTarget() const { return m_pkTarget; }
  NiTimeController* GetNext() const { return m_spNext; }
  void SetNext(NiTimeController* next) { m_spNext = next; }

  std::uint16_t GetFlags() const { return m_uFlags; }
  void SetFlags(std::uint16_t flags) { m_uFlags = flags; }
  AnimType GetAnimType() const { return static_cast<AnimType>(m_uFlags & ANIMTYPE_MASK); }
  void SetAnimType(AnimType type) { SetField(type, ANIMTYPE_MASK, 0); }
  CycleType GetCycleType() const {
    return static_cast<CycleType>((m_uFlags & CYCLETYPE_MASK) >> CYCLETYPE_POS);
  }
  void SetCycleType(CycleType type) { SetField(type, CYCLETYPE_MASK, CYCLETYPE_POS); }
  bool GetActive() const { return (m_uFlags & ACTIVE_MASK) != 0; }
  void SetActive(bool active) { SetBit(active, ACTIVE_MASK); }
  bool GetPlayBackwards() const { return (m_uFlags & DIRECTION_MASK) != 0; }
  void SetPlayBackwards(bool backwards) { SetBit(backwards, DIRECTION_MASK); }
  bool GetComputeScaledTime() const { return (m_uFlags & COMPUTESCALEDTIME_MASK) != 0; }
  void SetComputeScaledTime(bool compute) { SetBit(compute, COMPUTESCALEDTIME_MASK); }
  bool GetForceUpdate() const { return (m_uFlags & FORCEUPDATE_MASK) != 0; }
  void SetForceUpdate(bool force) { SetBit(force, FORCEUPDATE_MASK); }

  float GetFrequency() const { return m_fFrequency; }
  void SetFrequency(float frequency) { m_fFrequency = frequency; }
  float GetPhase() const { return m_fPhase; }
  void SetPhase(float phase) { m_fPhase = phase; }
  float GetBeginKeyTime() const { return m_fLoKeyTime; }
  float GetEndKeyTime() const { return m_fHiKeyTime; }
  void SetBeginKeyTime(float time) { m_fLoKeyTime = time; }
  void SetEndKeyTime(float time) { m_fHiKeyTime = time; }
  float GetStartTime() const { return m_fStartTime; }
  float GetLastTime() const { return m_fLastTime; }
  float GetLastScaledTime() const { return m_fLastScaledTime; }

  // Start or stop every controller of the object and of its subtree (the
  // object's chain, then its properties' chains, then its children).
  static void StartAllInTree(NiObjectNET* object);
  static void StartAllInTreeAt(NiObjectNET* object, float time);
  static void StopAllInTree(NiObjectNET* object);
  // Controllers from this one to the end of its chain (0 for null).
  static std::uint32_t ChainLength(const NiTimeController* controller);

  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  void FixUpCopy(NiCloneContext& context) override;

 protected:
  // The base of every subclass's CreateCopy: flags, timing, the copied
  // target (when the target was copied too) and a deep copy of the rest of
  // the chain.
  void CopyMembers(NiTimeController* copy, NiCloneContext& context);
  // Sets the target pointer alone (the owner's chain manages membership).
  void SetTargetPointer(NiObjectNET* target) { m_pkTarget = target; }

  void SetField(std::uint16_t value, std::uint16_t mask, std::uint16_t shift) {
    m_uFlags = static_cast<std::uint16_t>((m_uFlags & ~mask) | ((value << shift) & mask));
  }
  void SetBit(bool on, std::uint16_t mask) {
    m_uFlags = static_cast<std::uint16_t>(on ? (m_uFlags | mask) : (m_uFlags & ~mask));
  }

  std::uint16_t m_uFlags = kDefaultFlags;
  float m_fFrequency = 1.0f;
  float m_fPhase = 0.0f;
  float m_fLoKeyTime = kMaxTime;
  float m_fHiKeyTime = kInvalidTime;
  float m_fStartTime = kInvalidTime;
  float m_fLastTime = kInvalidTime;
  float m_fAccumulatedTime = 0.0f;
  float m_fLastScaledTime = kInvalidTime;
  NiObjectNET* m_pkTarget = nullptr;
  NiPointer<NiTimeController> m_spNext;

  friend class NiObjectNET;
};

using NiTimeControllerPtr = NiPointer<NiTimeController>;
