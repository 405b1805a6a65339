#include "MeshTestSupport.h"

namespace meshtest {
NiImplementType(RecordingModifier, NiMeshModifier);
NiImplementType(CheckedStream, NiDataStream);
}  // namespace meshtest
