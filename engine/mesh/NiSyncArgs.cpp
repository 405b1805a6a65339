#include "engine/mesh/NiSyncArgs.h"

const char* NiSyncPointName(std::uint32_t code) {
  switch (static_cast<NiSyncPoint>(code & 0xFFFFu)) {
    case SyncAny:
      return "SyncAny";
    case SyncUpdate:
      return "SyncUpdate";
    case SyncPostUpdate:
      return "SyncPostUpdate";
    case SyncVisible:
      return "SyncVisible";
    case SyncRender:
      return "SyncRender";
    case SyncPhysicsSimulate:
      return "SyncPhysicsSimulate";
    case SyncPhysicsCompleted:
      return "SyncPhysicsCompleted";
    case SyncReflections:
      return "SyncReflections";
    default:
      return "SyncPointUnknown";
  }
}

const char* NiPrimitiveTypeName(std::uint32_t type) {
  static constexpr const char* kNames[6] = {"PRIMITIVE_TRIANGLES", "PRIMITIVE_TRISTRIPS",
                                            "PRIMITIVE_LINES",     "PRIMITIVE_LINESTRIPS",
                                            "PRIMITIVE_QUADS",     "PRIMITIVE_POINTS"};
  return type < 6 ? kNames[type] : "";
}
