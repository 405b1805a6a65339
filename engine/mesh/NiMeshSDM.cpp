#include "engine/mesh/NiMeshSDM.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/mesh/NiDataStream.h"
#include "engine/mesh/NiInstancingMeshModifier.h"
#include "engine/mesh/NiLegacyGeometryConverter.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMeshHWInstance.h"
#include "engine/mesh/NiMeshScreenElements.h"
#include "engine/mesh/NiMeshUpdateProcess.h"
#include "engine/mesh/NiMorphMeshModifier.h"
#include "engine/mesh/NiScreenFillingRenderViewImpl.h"
#include "engine/mesh/NiSkinningMeshModifier.h"

NiImplementSDM(NiMesh, "NiFloodgate NiMain")

    namespace {
  struct Loader {
    const char* name;
    NiObjectStream::CreateFunction create;
  };
  constexpr Loader kLoaders[] = {
      {"NiMesh", &NiMesh::CreateObject},
      {"NiMeshScreenElements", &NiMeshScreenElements::CreateObject},
      {"NiDataStream", &NiDataStream::CreateObject},
      {"NiSkinningMeshModifier", &NiSkinningMeshModifier::CreateObject},
      {"NiMorphMeshModifier", &NiMorphMeshModifier::CreateObject},
      {"NiInstancingMeshModifier", &NiInstancingMeshModifier::CreateObject},
      {"NiMeshHWInstance", &NiMeshHWInstance::CreateObject},
  };
}  // namespace

void NiMeshSDM::SetUp() {
  for (const Loader& loader : kLoaders) NiObjectStream::RegisterLoader(loader.name, loader.create);
  NiScreenFillingRenderView::SetCreator(&NiScreenFillingRenderViewImpl::Create);
  NiUpdateProcess::SetDefault(new NiMeshUpdateProcess);
  NiObjectStream::RegisterPostLoadCallback(&NiLegacyGeometryConverter::ConvertScene);
  NiObjectStream::SetPostLoadHandler(&NiLegacyGeometryConverter::FinishScene);
}

void NiMeshSDM::TearDown() {
  NiObjectStream::SetPostLoadHandler(nullptr);
  NiObjectStream::UnregisterPostLoadCallback(&NiLegacyGeometryConverter::ConvertScene);
  NiUpdateProcess::SetDefault(nullptr);
  NiScreenFillingRenderView::SetCreator(nullptr);
  for (const Loader& loader : kLoaders) NiObjectStream::UnregisterLoader(loader.name);
}
