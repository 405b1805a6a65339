#pragma once
// Sync points: the moments of a frame at which mesh modifiers hand work to
// the task system and at which it must be finished, and the record a mesh
// passes to a modifier's SubmitWork and CompleteWork.
#include <cstdint>

using NiSyncPoint = std::uint16_t;

constexpr NiSyncPoint SyncAny = 0x8000;
constexpr NiSyncPoint SyncUpdate = 0x8010;
constexpr NiSyncPoint SyncPostUpdate = 0x8020;
constexpr NiSyncPoint SyncVisible = 0x8030;
constexpr NiSyncPoint SyncRender = 0x8040;
constexpr NiSyncPoint SyncPhysicsSimulate = 0x8050;
constexpr NiSyncPoint SyncPhysicsCompleted = 0x8060;
constexpr NiSyncPoint SyncReflections = 0x8070;

// "SyncAny" ... "SyncReflections" by the low 16 bits of the code;
// "SyncPointUnknown" for any other code.
const char* NiSyncPointName(std::uint32_t code);
// "PRIMITIVE_TRIANGLES" ... "PRIMITIVE_POINTS"; an empty name otherwise.
const char* NiPrimitiveTypeName(std::uint32_t type);

class NiCullingProcess;
class NiUpdateProcess;

struct NiModifierSyncArgs {
  NiSyncPoint m_uiSubmitPoint = SyncAny;
  NiSyncPoint m_uiCompletePoint = SyncAny;
  // The process that issued the call: the update process at the update
  // pass, the culling process at visibility, none elsewhere.
  NiUpdateProcess* m_pkUpdateProcess = nullptr;
  NiCullingProcess* m_pkCullingProcess = nullptr;

  // The task-table key of the pair and the mask that ignores its SyncAny
  // halves.
  std::uint32_t GetKey() const {
    return static_cast<std::uint32_t>(m_uiSubmitPoint) << 16 | m_uiCompletePoint;
  }
  std::uint32_t GetMask() const {
    std::uint32_t mask = 0xFFFFFFFFu;
    if (m_uiSubmitPoint == SyncAny) mask &= 0x0000FFFFu;
    if (m_uiCompletePoint == SyncAny) mask &= 0xFFFF0000u;
    return mask;
  }
};
