#include "MeshTestSupport.h"

namespace meshtest {
NiImplementType(RecordingModifier, NiMeshModifier);
}  // namespace meshtest
