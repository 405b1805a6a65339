#include "engine/main/scene/NiTimeController.h"

#include <cmath>

#include "engine/main/object/NiObjectNET.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/property/NiProperty.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiNode.h"
#include "engine/system/NiDebugStringList.h"
#include "platform/Sync.h"

NiImplementType(NiTimeController, NiObject);

namespace {

// The one-entry memo of the last scaled-time computation of any controller.
struct ScaledTimeMemo {
  platform::CriticalSection lock;
  bool valid = false;
  float time = 0.0f;
  float lo = 0.0f;
  float hi = 0.0f;
  std::uint16_t cycle = 0;
  bool backwards = false;
  float result = 0.0f;
};

ScaledTimeMemo& Memo() {
  static ScaledTimeMemo memo;
  return memo;
}

}  // namespace

NiTimeController::NiTimeController() = default;

NiTimeController::~NiTimeController() = default;

void NiTimeController::Start(float time) {
  SetActive(true);
  m_fLastTime = kInvalidTime;
  if (GetAnimType() == APP_INIT) m_fStartTime = time;
}

void NiTimeController::Stop() {
  SetActive(false);
  m_fLastTime = kInvalidTime;
  if (GetAnimType() == APP_INIT) m_fStartTime = kInvalidTime;
}

void NiTimeController::SetTarget(NiObjectNET* target) {
  if (target == m_pkTarget) return;
  NiPointer<NiTimeController> hold(this);
  if (m_pkTarget != nullptr && m_pkTarget->GetControllers() != nullptr) {
    m_pkTarget->RemoveController(this);
  }
  m_pkTarget = target;
  if (target != nullptr) {
    bool listed = false;
    for (NiTimeController* controller = target->GetControllers(); controller != nullptr;
         controller = controller->GetNext()) {
      if (controller == this) {
        listed = true;
        break;
      }
    }
    if (!listed) target->PrependController(this);
  }
}

float NiTimeController::ComputeScaledTime(float time) {
  if (m_fStartTime == kInvalidTime) m_fStartTime = time;
  float elapsed;
  if (m_fLastTime == kInvalidTime) {
    m_fAccumulatedTime = 0.0f;
    elapsed = GetAnimType() == APP_INIT ? 0.0f : time;
  } else {
    elapsed = time - m_fLastTime;
  }
  m_fAccumulatedTime += m_fFrequency * elapsed;
  m_fLastTime = time;
  const float t = m_fAccumulatedTime + m_fPhase;

  ScaledTimeMemo& memo = Memo();
  platform::ScopedLock guard(memo.lock);
  const std::uint16_t cycle = static_cast<std::uint16_t>(GetCycleType());
  const bool backwards = GetPlayBackwards();
  if (memo.valid && memo.time == t && memo.lo == m_fLoKeyTime && memo.hi == m_fHiKeyTime &&
      memo.cycle == cycle && memo.backwards == backwards) {
    return memo.result;
  }
  memo.valid = true;
  memo.time = t;
  memo.lo = m_fLoKeyTime;
  memo.hi = m_fHiKeyTime;
  memo.cycle = cycle;
  memo.backwards = backwards;

  const float lo = m_fLoKeyTime;
  const float hi = m_fHiKeyTime;
  const float span = hi - lo;
  float result = t;
  if (hi != kInvalidTime && lo != kMaxTime) {
    switch (cycle) {
      case LOOP:
        if (span == 0.0f) {
          result = lo;
        } else {
          result = lo + std::fmod(t - lo, span);
          if (result < lo) result += span;
        }
        break;
      case REVERSE:
        if (span == 0.0f) {
          result = lo;
        } else {
          const float whole = 2.0f * span;
          float m = std::fmod(t, whole);
          if (m < 0.0f) m += whole;
          if (m > span) m = whole - m;
          result = lo + m;
        }
        break;
      default:
        result = t;
        break;
    }
  }
  if (result > hi) {
    result = hi;
  } else if (result < lo) {
    result = lo;
  }
  if (backwards) result = hi - (result - lo);
  memo.result = result;
  return result;
}

bool NiTimeController::ShouldSkipUpdate(float time) {
  if (!GetActive()) return true;
  if (time == m_fLastTime && !GetForceUpdate()) return true;
  if (GetComputeScaledTime()) {
    const float scaled = ComputeScaledTime(time);
    if (scaled == m_fLastScaledTime && !GetForceUpdate()) return true;
    SetForceUpdate(false);
    m_fLastScaledTime = scaled;
    return false;
  }
  SetForceUpdate(false);
  return false;
}

// --- Subtrees --------------------------------------------------------------------

namespace {

template <typename Action>
void ForAllInTree(NiObjectNET* object, const Action& action) {
  if (object == nullptr) return;
  for (NiTimeController* controller = object->GetControllers(); controller != nullptr;
       controller = controller->GetNext()) {
    action(controller);
  }
  if (auto* avObject = NiDynamicCast<NiAVObject>(object)) {
    for (auto position = avObject->GetPropertyList().GetHeadPos(); position != nullptr;
         position = NiTPointerList<NiProperty>::GetNextPos(position)) {
      NiProperty* property = NiTPointerList<NiProperty>::Get(position);
      if (property->GetControllers() != nullptr) ForAllInTree(property, action);
    }
  }
  if (auto* node = NiDynamicCast<NiNode>(object)) {
    for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) {
      if (NiAVObject* child = node->GetAt(i)) ForAllInTree(child, action);
    }
  }
}

}  // namespace

void NiTimeController::StartAllInTree(NiObjectNET* object) { StartAllInTreeAt(object, kInvalidTime); }

void NiTimeController::StartAllInTreeAt(NiObjectNET* object, float time) {
  ForAllInTree(object, [time](NiTimeController* controller) { controller->Start(time); });
}

void NiTimeController::StopAllInTree(NiObjectNET* object) {
  ForAllInTree(object, [](NiTimeController* controller) { controller->Stop(); });
}

std::uint32_t NiTimeController::ChainLength(const NiTimeController* controller) {
  std::uint32_t length = 0;
  for (; controller != nullptr; controller = controller->m_spNext) ++length;
  return length;
}

// --- Copies ------------------------------------------------------------------------

void NiTimeController::CopyMembers(NiTimeController* copy, NiCloneContext& context) {
  RegisterCopy(context, copy);
  copy->m_uFlags = m_uFlags;
  copy->m_fFrequency = m_fFrequency;
  copy->m_fPhase = m_fPhase;
  copy->m_fLoKeyTime = m_fLoKeyTime;
  copy->m_fHiKeyTime = m_fHiKeyTime;
  copy->m_fStartTime = m_fStartTime;
  copy->m_fLastTime = m_fLastTime;
  copy->m_fAccumulatedTime = m_fAccumulatedTime;
  if (m_pkTarget != nullptr) {
    NiObject* targetCopy = nullptr;
    copy->m_pkTarget =
        context.m_kCopies.GetAt(m_pkTarget, targetCopy) ? NiDynamicCast<NiObjectNET>(targetCopy) : nullptr;
  }
  if (m_spNext != nullptr) {
    copy->m_spNext = NiDynamicCast<NiTimeController>(m_spNext->CreateCopy(context));
  }
}

void NiTimeController::FixUpCopy(NiCloneContext& context) {
  NiObject::FixUpCopy(context);
  if (m_spNext != nullptr) m_spNext->FixUpCopy(context);
}

// --- Stream ------------------------------------------------------------------------

void NiTimeController::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  stream.ReadLinkID();
  stream.ReadValue(m_uFlags);
  stream.ReadValue(m_fFrequency);
  stream.ReadValue(m_fPhase);
  stream.ReadValue(m_fLoKeyTime);
  stream.ReadValue(m_fHiKeyTime);
  stream.ReadLinkID();
  SetComputeScaledTime(true);
  SetForceUpdate(false);
}

void NiTimeController::ResolveLinks(NiObjectStream& stream) {
  NiObject::ResolveLinks(stream);
  NiTimeController* next = stream.ResolveNextLinkAs<NiTimeController>();
  // A chain that ran back into this controller would never end (and would
  // keep itself alive): such a file is refused.
  for (const NiTimeController* walk = next; walk != nullptr; walk = walk->m_spNext) {
    if (walk == this) {
      stream.MarkInvalid();
      next = nullptr;
      break;
    }
  }
  m_spNext = next;
  m_pkTarget = stream.ResolveNextLinkAs<NiObjectNET>();
}

bool NiTimeController::RegisterForSave(NiObjectStream& stream) {
  if (!NiObject::RegisterForSave(stream)) return false;
  // The next controller that is saved (the others stay out of the file).
  NiTimeController* next = m_spNext;
  while (next != nullptr && !next->IsStreamable()) next = next->m_spNext;
  if (next != nullptr) next->RegisterForSave(stream);
  return true;
}

void NiTimeController::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  NiTimeController* next = m_spNext;
  while (next != nullptr && !next->IsStreamable()) next = next->m_spNext;
  stream.WriteLinkID(next);
  stream.WriteValue(m_uFlags);
  stream.WriteValue(m_fFrequency);
  stream.WriteValue(m_fPhase);
  stream.WriteValue(m_fLoKeyTime);
  stream.WriteValue(m_fHiKeyTime);
  stream.WriteLinkID(m_pkTarget);
}

bool NiTimeController::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* controller = NiDynamicCast<NiTimeController>(other);
  if (controller == nullptr) return false;
  return m_uFlags == controller->m_uFlags && m_fFrequency == controller->m_fFrequency &&
         m_fPhase == controller->m_fPhase && m_fLoKeyTime == controller->m_fLoKeyTime &&
         m_fHiKeyTime == controller->m_fHiKeyTime &&
         (m_pkTarget == nullptr) == (controller->m_pkTarget == nullptr);
}

void NiTimeController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiTimeController"));
  strings->Add(NiDebugFloat("m_fFrequency", m_fFrequency));
  strings->Add(NiDebugFloat("m_fPhase", m_fPhase));
  strings->Add(NiDebugFloat("m_fLoKeyTime", m_fLoKeyTime));
  strings->Add(NiDebugFloat("m_fHiKeyTime", m_fHiKeyTime));
  strings->Add(NiDebugFloat("m_fStartTime", m_fStartTime));
  strings->Add(NiDebugFloat("m_fLastTime", m_fLastTime));
  strings->Add(NiDebugPointer("m_pkTarget", m_pkTarget));
  static const char* const kAnimTypes[] = {"APP_TIME", "APP_INIT"};
  strings->Add(NiDebugEnum("anim type", GetAnimType(), kAnimTypes, 2));
  static const char* const kCycleTypes[] = {"LOOP", "REVERSE", "CLAMP"};
  strings->Add(NiDebugEnum("cycle type", GetCycleType(), kCycleTypes, 3));
  strings->Add(NiDebugBool("Active", GetActive()));
  strings->Add(NiDebugBool("Play Backwards", GetPlayBackwards()));
}
