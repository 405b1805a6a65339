// Scene and animation file loading under arbitrary bytes, with the
// animation library's classes registered. What loads is described, copied,
// compared, saved and loaded again; key data is evaluated at a few times,
// sequence data is bound, laid out in a scratch pad and played, and level
// of detail is applied, as the game would use them. Interpolators are
// evaluated for every value kind, collapsed and cut to ranges; blends are
// renormalised, grown and emptied; controllers are updated, driven
// through UpdateValue and asked for pose and blend interpolators.
// Evaluators are collapsed, cut to ranges and asked for their channels
// through scratch-pad records. A copy of what loaded goes through the
// passes of older files (legacy geometry and morphers).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/animation/NiAnimationSDM.h"
#include "engine/animation/NiBSplineBasisData.h"
#include "engine/animation/NiBSplineInterpolator.h"
#include "engine/animation/NiBlendInterpolator.h"
#include "engine/animation/NiBoolData.h"
#include "engine/animation/NiColorData.h"
#include "engine/animation/NiEvaluator.h"
#include "engine/animation/NiExtraDataController.h"
#include "engine/animation/NiFloatData.h"
#include "engine/animation/NiGeomMorpherController.h"
#include "engine/animation/NiInterpController.h"
#include "engine/animation/NiKeyBasedInterpolator.h"
#include "engine/animation/NiKeySearch.h"
#include "engine/animation/NiLookAtEvaluator.h"
#include "engine/animation/NiLookAtInterpolator.h"
#include "engine/animation/NiPosData.h"
#include "engine/animation/NiPoseBinding.h"
#include "engine/animation/NiPoseBuffer.h"
#include "engine/animation/NiRotData.h"
#include "engine/animation/NiScratchPad.h"
#include "engine/animation/NiSequenceData.h"
#include "engine/animation/NiSkinningLODController.h"
#include "engine/animation/NiTransformData.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/property/NiProperty.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiDefaultAVObjectPalette.h"
#include "engine/main/scene/NiNode.h"
#include "engine/mesh/NiLegacyGeometryConverter.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

namespace {

constexpr float kTimes[] = {-1.0f, 0.0f, 0.25f, 1.0f, 7.5f};

void PlayCurve(const NiKeyCurve& curve) {
  if (curve.GetNumKeys() == 0) return;
  std::uint32_t resume = 0;
  for (float t : kTimes) {
    switch (curve.GetContent()) {
      case KEY_FLOAT: {
        float v;
        NiKeySearch::InterpolateCached(t, curve.GetKeys(), curve.GetType(), curve.GetNumKeys(), resume,
                                       curve.GetKeySize(), v);
        float start, end, terms[4];
        std::uint32_t r = 0;
        NiKeySearch::SegmentAt(t, curve.GetKeys(), curve.GetType(), curve.GetNumKeys(), r, curve.GetKeySize(),
                               start, end, terms);
        break;
      }
      case KEY_POS: {
        NiPoint3 v;
        NiKeySearch::InterpolateClamped(t, curve.GetKeys(), curve.GetType(), curve.GetNumKeys(),
                                        curve.GetKeySize(), v);
        break;
      }
      case KEY_ROT: {
        NiQuaternion v;
        NiKeySearch::InterpolateRotation(t, curve.GetKeys(), curve.GetType(), curve.GetNumKeys(), resume,
                                         curve.GetKeySize(), v);
        break;
      }
      case KEY_COLOR: {
        NiColorA v;
        NiKeySearch::InterpolateCached(t, curve.GetKeys(), curve.GetType(), curve.GetNumKeys(), resume,
                                       curve.GetKeySize(), v);
        break;
      }
      case KEY_BOOL: {
        std::uint8_t v;
        NiKeySearch::InterpolateCached(t, curve.GetKeys(), curve.GetType(), curve.GetNumKeys(), resume,
                                       curve.GetKeySize(), v);
        break;
      }
      default:
        break;
    }
  }
}

void PlaySequence(NiSequenceData* data) {
  NiPoseBindingPtr binding = new NiPoseBinding(nullptr, nullptr, nullptr);
  binding->AddSequenceBindings(data, nullptr, nullptr);
  NiPoseBufferPtr pose = new NiPoseBuffer(binding);
  NiScratchPadPtr pad = new NiScratchPad;
  NiScratchPad::Setup setup;
  setup.m_pkData = data;
  setup.m_pkBinding = binding;
  setup.m_pkPoseBuffer = pose;
  setup.m_kAccumRootName = data->GetAccumRootName();
  if (!pad->Init(setup)) return;
  for (float t : kTimes) pad->Update(t, data->ScaleTime(t), 0, pose);
  data->FindTextKeyTime("start");
  data->MapMorphTime(data, 0.5f);
}

// Each channel of an evaluator through one record, as the scratch pad
// sets it up.
void PlayEvaluator(NiEvaluator* evaluator) {
  alignas(16) unsigned char value[64];
  alignas(16) unsigned char fill[sizeof(NiLookAtEvaluator::FillBlock) + 64];
  float begin = 0.0f, end = 0.0f;
  evaluator->GetActiveTimeRange(begin, end);
  // A look-at evaluator finds its two objects by name.
  NiPointer<NiDefaultAVObjectPalette> palette = new NiDefaultAVObjectPalette;
  NiNodePtr root = new NiNode;
  NiNodePtr lookAt = new NiNode;
  NiNodePtr driven = new NiNode;
  root->AttachChild(lookAt);
  root->AttachChild(driven);
  lookAt->SetTranslate(NiPoint3(3.0f, 1.0f, 0.5f));
  root->Update(0.0f);
  if (auto* look = NiDynamicCast<NiLookAtEvaluator>(evaluator)) {
    if (look->GetLookAtObjectName().Exists()) palette->SetAVObject(look->GetLookAtObjectName(), lookAt);
    if (look->GetDrivenObjectName().Exists()) palette->SetAVObject(look->GetDrivenObjectName(), driven);
  }
  // Channels sharing a fill block are set up once and shut down once.
  bool sharedReady = false;
  std::memset(fill, 0, sizeof(fill));
  NiEvaluatorSPData records[4];
  bool ready[4] = {false, false, false, false};
  alignas(16) unsigned char segments[4][256];
  NiBSplineBasisData bases[4];
  for (std::uint32_t channel = 0; channel < 4; ++channel) {
    evaluator->GetChannelPosedValue(channel, value);
    std::uint32_t fillSize = 0;
    bool shared = false;
    NiEvaluatorSPData::SegmentKind kind = NiEvaluatorSPData::SPBNONE;
    NiBSplineBasisData* basis = nullptr;
    if (!evaluator->GetChannelScratchPadInfo(channel, true, palette, fillSize, shared, kind, basis)) continue;
    if (fillSize > sizeof(fill) || NiEvaluatorSPData::ItemSize(kind) > sizeof(segments[channel])) continue;
    if (basis != nullptr) bases[channel].CopyBasis(*basis);
    std::memset(segments[channel], 0, sizeof(segments[channel]));
    NiEvaluatorSPData& record = records[channel];
    record.m_pkEvaluator = evaluator;
    record.m_ucChannel = static_cast<std::uint8_t>(channel);
    record.m_pvFillData = fillSize != 0 ? fill : nullptr;
    record.m_pvSegment = segments[channel];
    if (!shared) std::memset(fill, 0, sizeof(fill));
    ready[channel] =
        evaluator->InitChannelScratchPadData(channel, &record, basis != nullptr ? &bases[channel] : nullptr,
                                             !shared || !sharedReady, palette, 0x00020004);
    if (ready[channel] && shared) sharedReady = true;
    if (ready[channel]) {
      for (float t : kTimes) evaluator->UpdateChannel(t, channel, &record, value);
    }
    if (!shared && ready[channel]) {
      evaluator->ShutdownChannelScratchPadData(channel, &record);
      ready[channel] = false;
    }
  }
  for (std::uint32_t channel = 0; channel < 4; ++channel) {
    if (ready[channel]) evaluator->ShutdownChannelScratchPadData(channel, &records[channel]);
  }
  for (std::uint32_t channel = 0; channel < 4; ++channel) evaluator->GetChannelPosedValue(channel, value);
  NiPointer<NiEvaluator> range = evaluator->GetSequenceEvaluator(0.0f, 1.0f);
  NiPointer<NiObject> copy = evaluator->Clone();
  if (auto* collapsed = NiDynamicCast<NiEvaluator>(copy.Get())) {
    collapsed->Collapse();
    collapsed->GetActiveTimeRange(begin, end);
  }
  evaluator->GuaranteeTimeRange(0.0f, 2.0f);
}

void PlayInterpolator(NiInterpolator* interpolator) {
  for (float t : kTimes) {
    NiQuatTransform transform;
    NiColorA color;
    NiPoint3 point;
    NiQuaternion rotation;
    float value = 0.0f;
    bool flag = false;
    interpolator->Update(t, nullptr, transform);
    interpolator->Update(t, nullptr, color);
    interpolator->Update(t, nullptr, point);
    interpolator->Update(t, nullptr, rotation);
    interpolator->Update(t, nullptr, value);
    interpolator->Update(t, nullptr, flag);
  }
  float begin = 0.0f, end = 0.0f;
  interpolator->GetActiveTimeRange(begin, end);
  if (auto* keyed = NiDynamicCast<NiKeyBasedInterpolator>(interpolator)) {
    for (std::uint16_t c = 0; c <= keyed->GetKeyChannelCount(); ++c) {
      keyed->GetKeyCount(c);
      keyed->GetKeyContent(c);
      keyed->GetChannelPosed(c);
    }
  }
  if (auto* spline = NiDynamicCast<NiBSplineInterpolator>(interpolator)) {
    for (std::uint16_t c = 0; c <= spline->CurveChannelCount(); ++c) {
      spline->CurveStorageSize(c);
      spline->IsChannelConstant(c);
    }
  }
  if (auto* blend = NiDynamicCast<NiBlendInterpolator>(interpolator)) {
    blend->ComputeNormalizedWeights();
    blend->GetHighestWeightedIndex();
  }
  NiPointer<NiInterpolator> range = interpolator->GetSequenceInterpolator(0.0f, 1.0f);
  NiPointer<NiInterpolator> copy = static_cast<NiInterpolator*>(interpolator->Clone());
  if (copy == nullptr) return;
  copy->GuaranteeTimeRange(-1.0f, 2.0f);
  copy->Collapse();
  NiQuatTransform transform;
  float value = 0.0f;
  copy->Update(0.5f, nullptr, transform);
  copy->Update(0.5f, nullptr, value);
  if (auto* blend = NiDynamicCast<NiBlendInterpolator>(copy.Get())) {
    const std::uint8_t slot = blend->AddInterpInfo(copy, 1.0f, 3, 0.5f);
    for (std::uint8_t i = 0; i < blend->GetArraySize(); ++i) {
      if (i != slot) blend->RemoveInterpInfo(i);
    }
    blend->Update(0.25f, nullptr, value);
  }
}

void PlayController(NiTimeController* controller) {
  for (float t : kTimes) controller->Update(t);
  auto* interp = NiDynamicCast<NiInterpController>(controller);
  if (interp == nullptr) return;
  interp->ResetTimeExtrema();
  interp->GetCtlrID();
  for (std::uint16_t i = 0; i < interp->GetInterpolatorCount() && i < 8; ++i) {
    interp->GetInterpolatorID(i);
    if (NiInterpolator* interpolator = interp->GetInterpolator(i)) PlayInterpolator(interpolator);
    NiPointer<NiEvaluator> evaluator = interp->CreatePoseEvaluator(i);
    NiPointer<NiInterpolator> pose = interp->CreatePoseInterpolator(i);
    if (pose != nullptr) interp->SynchronizePoseInterpolator(pose, i);
    NiPointer<NiBlendInterpolator> blend = interp->CreateBlendInterpolator(i, false, 0.1f, 2);
  }
  NiPoint3 point(0.5f, 2.0f, -1.0f);
  NiColorA color(0.5f, 2.0f, -1.0f, 1.0f);
  NiQuaternion rotation;
  interp->UpdateValue(0.5f, point, 0);
  interp->UpdateValue(0.5f, color, 0);
  interp->UpdateValue(0.5f, rotation, 0);
  interp->UpdateValue(0.5f, 2.5f, 0);
  interp->UpdateValue(0.5f, -7.0f, 0);
  interp->UpdateValue(0.5f, true, 0);
  interp->GuaranteeTimeRange(0.0f, 1.0f);
}

void PlayControllers(NiObjectNET* object, std::uint32_t depth) {
  if (object == nullptr || depth > 32) return;
  for (NiTimeController* c = object->GetControllers(); c != nullptr; c = c->GetNext()) PlayController(c);
  if (auto* av = NiDynamicCast<NiAVObject>(object)) {
    for (auto at = av->GetPropertyList().GetHeadPos(); at != nullptr;
         at = NiTPointerList<NiProperty>::GetNextPos(at))
      PlayControllers(NiTPointerList<NiProperty>::Get(at), depth + 1);
  }
  if (auto* node = NiDynamicCast<NiNode>(object)) {
    for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) PlayControllers(node->GetAt(i), depth + 1);
  }
}

void Exercise(NiObject* object) {
  if (object == nullptr) return;
  {
    NiDebugStringList strings;
    object->AddDebugStrings(&strings);
  }
  NiObjectPtr copy = object->Clone();
  if (copy != nullptr) copy->IsEqualTo(object);
  if (auto* data = NiDynamicCast<NiFloatData>(object)) PlayCurve(data->GetCurve());
  if (auto* data = NiDynamicCast<NiPosData>(object)) PlayCurve(data->GetCurve());
  if (auto* data = NiDynamicCast<NiRotData>(object)) PlayCurve(data->GetCurve());
  if (auto* data = NiDynamicCast<NiColorData>(object)) PlayCurve(data->GetCurve());
  if (auto* data = NiDynamicCast<NiBoolData>(object)) {
    PlayCurve(data->GetCurve());
    NiPointer<NiBoolData> range = data->CopyRange(0.0f, 1.0f);
  }
  if (auto* data = NiDynamicCast<NiTransformData>(object)) {
    NiPointer<NiTransformData> range = data->CopyRange(0.0f, 1.0f);
    data->EnsureKeysAtRange(0.0f, 2.0f);
  }
  if (auto* data = NiDynamicCast<NiSequenceData>(object)) PlaySequence(data);
  if (auto* interpolator = NiDynamicCast<NiInterpolator>(object)) PlayInterpolator(interpolator);
  if (auto* evaluator = NiDynamicCast<NiEvaluator>(object)) PlayEvaluator(evaluator);
  if (auto* look = NiDynamicCast<NiLookAtInterpolator>(object)) {
    look->LookAtToName();
    look->ResolveLookAt(nullptr);
  }
  if (auto* controller = NiDynamicCast<NiTimeController>(object)) PlayController(controller);
  if (auto* net = NiDynamicCast<NiObjectNET>(object)) PlayControllers(net, 0);
  if (auto* binding = NiDynamicCast<NiPoseBinding>(object)) {
    NiPoseBufferPtr pose = new NiPoseBuffer(binding);
    for (std::uint16_t i = 0; i < binding->GetNumBindInfos(); ++i) {
      const NiPoseBinding::BindInfo& info = binding->GetBindInfos()[i];
      binding->FindBindInfo(info.m_kAVObjectName, info.m_kPropertyType, info.m_kCtlrType, info.m_kCtlrID,
                            info.m_kEvaluatorID);
      pose->SetValid(info.m_uiHandle, true);
    }
  }
  if (auto* lod = NiDynamicCast<NiSkinningLODController>(object)) {
    for (std::uint32_t l = 0; l <= lod->GetNumberOfBoneLODs(); ++l) {
      lod->SetRequestedLOD(l);
      lod->Update(0.0f);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = NiInit();
  if (!started || size > 0x7FFFFFFF) return 0;
  NiObjectStream stream;
  if (!stream.LoadFromMemory(data, static_cast<std::uint32_t>(size))) return 0;
  for (std::uint32_t i = 0; i < stream.GetTopLevelObjectCount(); ++i) Exercise(stream.GetTopLevelObjectAt(i));

  // The passes of older files over a copy of what loaded, as if the file
  // were of 20.3.0.9: legacy geometry, then the morphers, then the final
  // pass.
  {
    NiObjectStream legacy;
    legacy.SetFileVersion(NiLegacyGeometryConverter::kLastConvertedVersion);
    for (std::uint32_t i = 0; i < stream.GetTopLevelObjectCount(); ++i) {
      if (NiObject* top = stream.GetTopLevelObjectAt(i)) legacy.AddTopLevelObject(top->Clone());
    }
    NiLegacyGeometryConverter::ConvertScene(legacy, legacy.GetTopLevelObjects());
    NiGeomMorpherController::ConvertAfterLoad(legacy, legacy.GetTopLevelObjects());
    NiLegacyGeometryConverter::FinishScene(legacy, legacy.GetTopLevelObjects());
    for (std::uint32_t i = 0; i < legacy.GetTopLevelObjectCount(); ++i)
      Exercise(legacy.GetTopLevelObjectAt(i));
    legacy.RemoveAllTopLevelObjects();
  }

  void* buffer = nullptr;
  std::uint32_t saved = 0;
  NiObjectStream writer;
  for (std::uint32_t i = 0; i < stream.GetTopLevelObjectCount(); ++i)
    writer.AddTopLevelObject(stream.GetTopLevelObjectAt(i));
  if (writer.SaveToMemory(buffer, saved)) {
    NiObjectStream again;
    if (again.LoadFromMemory(buffer, saved)) {
      for (std::uint32_t i = 0; i < again.GetTopLevelObjectCount(); ++i) {
        NiObject* first = stream.GetTopLevelObjectAt(i);
        if (first != nullptr) first->IsEqualTo(again.GetTopLevelObjectAt(i));
      }
    }
    NiRawFree(buffer);
  }
  return 0;
}
