#pragma once
// The mesh library's update context: the default context of scene-graph
// updates while the library runs. It takes no steps of its own before or
// after an update.
#include "engine/main/scene/NiUpdateProcess.h"

class NiMeshUpdateProcess : public NiUpdateProcess {
 public:
  void PreUpdate(NiAVObject*) override {}
  void PostUpdate(NiAVObject*) override {}
};
