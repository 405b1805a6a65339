#include "engine/animation/NiAnimationLoaders.h"

#include "engine/animation/NiAlphaController.h"
#include "engine/animation/NiBSplineBasisData.h"
#include "engine/animation/NiBSplineColorEvaluator.h"
#include "engine/animation/NiBSplineColorInterpolator.h"
#include "engine/animation/NiBSplineCompColorEvaluator.h"
#include "engine/animation/NiBSplineCompColorInterpolator.h"
#include "engine/animation/NiBSplineCompFloatEvaluator.h"
#include "engine/animation/NiBSplineCompFloatInterpolator.h"
#include "engine/animation/NiBSplineCompPoint3Evaluator.h"
#include "engine/animation/NiBSplineCompPoint3Interpolator.h"
#include "engine/animation/NiBSplineCompTransformEvaluator.h"
#include "engine/animation/NiBSplineCompTransformInterpolator.h"
#include "engine/animation/NiBSplineData.h"
#include "engine/animation/NiBSplineFloatEvaluator.h"
#include "engine/animation/NiBSplineFloatInterpolator.h"
#include "engine/animation/NiBSplinePoint3Evaluator.h"
#include "engine/animation/NiBSplinePoint3Interpolator.h"
#include "engine/animation/NiBSplineTransformEvaluator.h"
#include "engine/animation/NiBSplineTransformInterpolator.h"
#include "engine/animation/NiBlendBoolInterpolator.h"
#include "engine/animation/NiBlendColorInterpolator.h"
#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiBlendPoint3Interpolator.h"
#include "engine/animation/NiBlendQuaternionInterpolator.h"
#include "engine/animation/NiBlendTransformInterpolator.h"
#include "engine/animation/NiBoneLODController.h"
#include "engine/animation/NiBoolData.h"
#include "engine/animation/NiBoolEvaluator.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiBoolTimelineEvaluator.h"
#include "engine/animation/NiBoolTimelineInterpolator.h"
#include "engine/animation/NiColorData.h"
#include "engine/animation/NiColorEvaluator.h"
#include "engine/animation/NiColorExtraDataController.h"
#include "engine/animation/NiColorInterpolator.h"
#include "engine/animation/NiConstBoolEvaluator.h"
#include "engine/animation/NiConstColorEvaluator.h"
#include "engine/animation/NiConstFloatEvaluator.h"
#include "engine/animation/NiConstPoint3Evaluator.h"
#include "engine/animation/NiConstQuaternionEvaluator.h"
#include "engine/animation/NiConstTransformEvaluator.h"
#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiFlipController.h"
#include "engine/animation/NiFloatData.h"
#include "engine/animation/NiFloatEvaluator.h"
#include "engine/animation/NiFloatExtraDataController.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiFloatsExtraDataController.h"
#include "engine/animation/NiFloatsExtraDataPoint3Controller.h"
#include "engine/animation/NiGeomMorpherController.h"
#include "engine/animation/NiLightColorController.h"
#include "engine/animation/NiLightDimmerController.h"
#include "engine/animation/NiLookAtEvaluator.h"
#include "engine/animation/NiLookAtInterpolator.h"
#include "engine/animation/NiMaterialColorController.h"
#include "engine/animation/NiMorphData.h"
#include "engine/animation/NiMorphWeightsController.h"
#include "engine/animation/NiMultiTargetTransformController.h"
#include "engine/animation/NiPathEvaluator.h"
#include "engine/animation/NiPathInterpolator.h"
#include "engine/animation/NiPoint3Evaluator.h"
#include "engine/animation/NiPoint3Interpolator.h"
#include "engine/animation/NiPosData.h"
#include "engine/animation/NiPoseBinding.h"
#include "engine/animation/NiQuaternionEvaluator.h"
#include "engine/animation/NiQuaternionInterpolator.h"
#include "engine/animation/NiRotData.h"
#include "engine/animation/NiSequenceData.h"
#include "engine/animation/NiSkinningLODController.h"
#include "engine/animation/NiStringPalette.h"
#include "engine/animation/NiTextKeyExtraData.h"
#include "engine/animation/NiTextureTransformController.h"
#include "engine/animation/NiTransformController.h"
#include "engine/animation/NiTransformData.h"
#include "engine/animation/NiTransformEvaluator.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/animation/NiVisController.h"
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
    {"NiControllerManager", &NiControllerManager::CreateObject},
    {"NiSkinningLODController", &NiSkinningLODController::CreateObject},
    {"NiBoneLODController", &NiBoneLODController::CreateObject},
    {"NiBlendBoolInterpolator", &NiBlendBoolInterpolator::CreateObject},
    {"NiBlendColorInterpolator", &NiBlendColorInterpolator::CreateObject},
    {"NiBlendFloatInterpolator", &NiBlendFloatInterpolator::CreateObject},
    {"NiBlendPoint3Interpolator", &NiBlendPoint3Interpolator::CreateObject},
    {"NiBlendQuaternionInterpolator", &NiBlendQuaternionInterpolator::CreateObject},
    {"NiBlendTransformInterpolator", &NiBlendTransformInterpolator::CreateObject},
    {"NiBoolInterpolator", &NiBoolInterpolator::CreateObject},
    {"NiBoolTimelineInterpolator", &NiBoolTimelineInterpolator::CreateObject},
    {"NiColorInterpolator", &NiColorInterpolator::CreateObject},
    {"NiFloatInterpolator", &NiFloatInterpolator::CreateObject},
    {"NiMultiTargetTransformController", &NiMultiTargetTransformController::CreateObject},
    {"NiPoint3Interpolator", &NiPoint3Interpolator::CreateObject},
    {"NiQuaternionInterpolator", &NiQuaternionInterpolator::CreateObject},
    {"NiTransformController", &NiTransformController::CreateObject},
    {"NiTransformInterpolator", &NiTransformInterpolator::CreateObject},
    {"NiKeyframeController", &NiTransformController::CreateObject},
    {"NiPathInterpolator", &NiPathInterpolator::CreateObject},
    {"NiLookAtInterpolator", &NiLookAtInterpolator::CreateObject},
    {"NiBSplineColorInterpolator", &NiBSplineColorInterpolator::CreateObject},
    {"NiBSplineCompColorInterpolator", &NiBSplineCompColorInterpolator::CreateObject},
    {"NiBSplineCompFloatInterpolator", &NiBSplineCompFloatInterpolator::CreateObject},
    {"NiBSplineCompPoint3Interpolator", &NiBSplineCompPoint3Interpolator::CreateObject},
    {"NiBSplineCompTransformInterpolator", &NiBSplineCompTransformInterpolator::CreateObject},
    {"NiBSplineFloatInterpolator", &NiBSplineFloatInterpolator::CreateObject},
    {"NiBSplinePoint3Interpolator", &NiBSplinePoint3Interpolator::CreateObject},
    {"NiBSplineTransformInterpolator", &NiBSplineTransformInterpolator::CreateObject},
    {"NiColorExtraDataController", &NiColorExtraDataController::CreateObject},
    {"NiFloatExtraDataController", &NiFloatExtraDataController::CreateObject},
    {"NiFloatsExtraDataController", &NiFloatsExtraDataController::CreateObject},
    {"NiFloatsExtraDataPoint3Controller", &NiFloatsExtraDataPoint3Controller::CreateObject},
    {"NiAlphaController", &NiAlphaController::CreateObject},
    {"NiFlipController", &NiFlipController::CreateObject},
    {"NiLightColorController", &NiLightColorController::CreateObject},
    {"NiLightDimmerController", &NiLightDimmerController::CreateObject},
    {"NiMaterialColorController", &NiMaterialColorController::CreateObject},
    {"NiTextureTransformController", &NiTextureTransformController::CreateObject},
    {"NiVisController", &NiVisController::CreateObject},
    {"NiLookAtEvaluator", &NiLookAtEvaluator::CreateObject},
    {"NiPathEvaluator", &NiPathEvaluator::CreateObject},
    {"NiBSplineTransformEvaluator", &NiBSplineTransformEvaluator::CreateObject},
    {"NiBSplineCompTransformEvaluator", &NiBSplineCompTransformEvaluator::CreateObject},
    {"NiBSplinePoint3Evaluator", &NiBSplinePoint3Evaluator::CreateObject},
    {"NiBSplineCompPoint3Evaluator", &NiBSplineCompPoint3Evaluator::CreateObject},
    {"NiBSplineFloatEvaluator", &NiBSplineFloatEvaluator::CreateObject},
    {"NiBSplineCompFloatEvaluator", &NiBSplineCompFloatEvaluator::CreateObject},
    {"NiBSplineColorEvaluator", &NiBSplineColorEvaluator::CreateObject},
    {"NiBSplineCompColorEvaluator", &NiBSplineCompColorEvaluator::CreateObject},
    {"NiMorphWeightsController", &NiMorphWeightsController::CreateObject},
    {"NiGeomMorpherController", &NiGeomMorpherController::CreateObject},
    {"NiTransformEvaluator", &NiTransformEvaluator::CreateObject},
    {"NiFloatEvaluator", &NiFloatEvaluator::CreateObject},
    {"NiPoint3Evaluator", &NiPoint3Evaluator::CreateObject},
    {"NiQuaternionEvaluator", &NiQuaternionEvaluator::CreateObject},
    {"NiColorEvaluator", &NiColorEvaluator::CreateObject},
    {"NiBoolEvaluator", &NiBoolEvaluator::CreateObject},
    {"NiBoolTimelineEvaluator", &NiBoolTimelineEvaluator::CreateObject},
};

}  // namespace

void NiAnimationLoaders::Register() {
  for (const Loader& loader : kLoaders) NiObjectStream::RegisterLoader(loader.name, loader.create);
  NiObjectStream::RegisterPostLoadCallback(&NiBoneLODController::ConvertAfterLoad);
  NiObjectStream::RegisterPostLoadCallback(&NiMultiTargetTransformController::RemoveAfterLoad);
  NiObjectStream::RegisterPostLoadCallback(&NiGeomMorpherController::ConvertAfterLoad);
  NiObjectStream::RegisterPostLoadCallback(&NiControllerManager::SetUpAfterLoad);
}

void NiAnimationLoaders::Unregister() {
  NiObjectStream::UnregisterPostLoadCallback(&NiControllerManager::SetUpAfterLoad);
  NiObjectStream::UnregisterPostLoadCallback(&NiGeomMorpherController::ConvertAfterLoad);
  NiObjectStream::UnregisterPostLoadCallback(&NiMultiTargetTransformController::RemoveAfterLoad);
  NiObjectStream::UnregisterPostLoadCallback(&NiBoneLODController::ConvertAfterLoad);
  for (const Loader& loader : kLoaders) NiObjectStream::UnregisterLoader(loader.name);
}
