#include "engine/animation/NiAnimationLoaders.h"

#include "engine/animation/NiBSplineBasisData.h"
#include "engine/animation/NiBSplineData.h"
#include "engine/animation/NiBoneLODController.h"
#include "engine/animation/NiBoolData.h"
#include "engine/animation/NiColorData.h"
#include "engine/animation/NiConstBoolEvaluator.h"
#include "engine/animation/NiConstColorEvaluator.h"
#include "engine/animation/NiConstFloatEvaluator.h"
#include "engine/animation/NiConstPoint3Evaluator.h"
#include "engine/animation/NiConstQuaternionEvaluator.h"
#include "engine/animation/NiConstTransformEvaluator.h"
#include "engine/animation/NiFloatData.h"
#include "engine/animation/NiMorphData.h"
#include "engine/animation/NiPosData.h"
#include "engine/animation/NiPoseBinding.h"
#include "engine/animation/NiRotData.h"
#include "engine/animation/NiSequenceData.h"
#include "engine/animation/NiSkinningLODController.h"
#include "engine/animation/NiStringPalette.h"
#include "engine/animation/NiTextKeyExtraData.h"
#include "engine/animation/NiTransformData.h"
#include "engine/main/object/NiObjectStream.h"

namespace {

struct Loader {
  const char* name;
  NiObjectStream::CreateFunction create;
};

const Loader kLoaders[] = {
    {"NiBoolData", &NiBoolData::CreateObject},
    {"NiVisData", &NiBoolData::CreateObject},
    {"NiColorData", &NiColorData::CreateObject},
    {"NiFloatData", &NiFloatData::CreateObject},
    {"NiMorphData", &NiMorphData::CreateObject},
    {"NiPosData", &NiPosData::CreateObject},
    {"NiRotData", &NiRotData::CreateObject},
    {"NiStringPalette", &NiStringPalette::CreateObject},
    {"NiTextKeyExtraData", &NiTextKeyExtraData::CreateObject},
    {"NiTransformData", &NiTransformData::CreateObject},
    {"NiKeyframeData", &NiTransformData::CreateObject},
    {"NiBSplineData", &NiBSplineData::CreateObject},
    {"NiBSplineBasisData", &NiBSplineBasisData::CreateObject},
    {"NiConstBoolEvaluator", &NiConstBoolEvaluator::CreateObject},
    {"NiConstColorEvaluator", &NiConstColorEvaluator::CreateObject},
    {"NiConstFloatEvaluator", &NiConstFloatEvaluator::CreateObject},
    {"NiConstPoint3Evaluator", &NiConstPoint3Evaluator::CreateObject},
    {"NiConstQuaternionEvaluator", &NiConstQuaternionEvaluator::CreateObject},
    {"NiConstTransformEvaluator", &NiConstTransformEvaluator::CreateObject},
    {"NiSequenceData", &NiSequenceData::CreateObject},
    {"NiControllerSequence", &NiSequenceData::CreateObject},
    {"NiPoseBinding", &NiPoseBinding::CreateObject},
    {"NiSkinningLODController", &NiSkinningLODController::CreateObject},
    {"NiBoneLODController", &NiBoneLODController::CreateObject},
};

}  // namespace

void NiAnimationLoaders::Register() {
  for (const Loader& loader : kLoaders) NiObjectStream::RegisterLoader(loader.name, loader.create);
  NiObjectStream::RegisterPostLoadCallback(&NiBoneLODController::ConvertAfterLoad);
}

void NiAnimationLoaders::Unregister() {
  NiObjectStream::UnregisterPostLoadCallback(&NiBoneLODController::ConvertAfterLoad);
  for (const Loader& loader : kLoaders) NiObjectStream::UnregisterLoader(loader.name);
}
