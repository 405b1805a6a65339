// Writes the animation fuzz target's seed files: key data of every stored
// kind, sequence data with constant evaluators and text keys, a pose
// binding, B-spline data, a string palette and level-of-detail controllers,
// interpolators of every kind, blends, and the controllers that use them,
// all through the scene-file stream. Usage: vm_animation_seeds <folder>.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/animation/NiAlphaController.h"
#include "engine/animation/NiAnimationSDM.h"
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
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/object/NiColorExtraData.h"
#include "engine/main/object/NiFloatExtraData.h"
#include "engine/main/object/NiFloatsExtraData.h"
#include "engine/main/property/NiMaterialProperty.h"
#include "engine/main/property/NiTexturingProperty.h"
#include "engine/main/scene/NiPointLight.h"
#include "engine/main/scene/NiSkinData.h"
#include "engine/main/scene/NiSkinInstance.h"
#include "engine/main/scene/NiSkinPartition.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/mesh/NiDataStream.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMorphMeshModifier.h"

namespace {

using scenetools::SceneBuilder;

// The legacy morpher in its stored form (current files keep it inert; the
// class itself writes nothing).
class StoredGeomMorpher : public NiGeomMorpherController {
 public:
  bool CopyClassName(char* buffer, std::uint32_t size) const override {
    return NiGeomMorpherController::ms_kTypeRecord.CopyName(buffer, size);
  }
  bool RegisterForSave(NiObjectStream& stream) override {
    if (!NiGeomMorpherController::RegisterForSave(stream)) return false;
    if (GetMorphData() != nullptr) GetMorphData()->RegisterForSave(stream);
    for (std::uint16_t i = 0; i < GetEntryCount(); ++i) {
      if (NiInterpolator* interpolator = GetInterpolator(i)) interpolator->RegisterForSave(stream);
    }
    return true;
  }
  void SaveBinary(NiObjectStream& stream) override {
    NiInterpController::SaveBinary(stream);
    stream.WriteValue(static_cast<std::uint16_t>(GetUpdateNormals() ? 1 : 0));
    stream.WriteLinkID(GetMorphData());
    stream.WriteValue(static_cast<std::uint8_t>(GetAlwaysUpdate() ? 1 : 0));
    stream.WriteValue(GetEntryCount());
    for (std::uint16_t i = 0; i < GetEntryCount(); ++i) {
      stream.WriteLinkID(GetInterpolator(i));
      stream.WriteValue(GetWeight(i));
    }
  }
};

NiKey* Keys(NiKeyContent content, NiKeyType type, std::uint32_t count) {
  NiKey* keys = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(content, type)](count);
  const std::uint8_t size = NiKeyOps::KeySize(content, type);
  for (std::uint32_t i = 0; i < count; ++i) {
    NiKey* key = NiKeyAt(keys, i, size);
    key->m_fTime = static_cast<float>(i) * 0.5f;
    auto* value = reinterpret_cast<float*>(reinterpret_cast<char*>(key) + 4);
    if (content == KEY_ROT) {
      value[0] = 1.0f;
      value[1] = 0.1f * static_cast<float>(i);
    } else if (content == KEY_BOOL) {
      *reinterpret_cast<std::uint8_t*>(value) = static_cast<std::uint8_t>(i & 1);
    } else {
      value[0] = static_cast<float>(i);
    }
  }
  const auto derived = NiKeyOps::ms_apfnComputeDerived[NiKeyOps::Index(content, type)];
  if (derived != nullptr) derived(keys, count, size);
  return keys;
}

IDTag Tag(const char* object, const char* controller) {
  return IDTag{NiFixedString(object), NiFixedString(), NiFixedString(controller), NiFixedString(),
               NiFixedString()};
}

bool Write(const std::string& folder, const char* name, const std::vector<NiObject*>& objects) {
  const std::string path = folder + "/" + name;
  if (!SceneBuilder::SaveFile(objects, path.c_str())) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || !NiInit()) return 2;
  const std::string folder = argv[1];
  bool ok = true;
  {
    NiPointer<NiFloatData> linear = new NiFloatData;
    linear->ReplaceKeys(Keys(KEY_FLOAT, INTERP_LINEAR, 3), 3, INTERP_LINEAR);
    NiPointer<NiFloatData> tcb = new NiFloatData;
    tcb->ReplaceKeys(Keys(KEY_FLOAT, INTERP_TCB, 4), 4, INTERP_TCB);
    NiPointer<NiPosData> pos = new NiPosData;
    pos->ReplaceKeys(Keys(KEY_POS, INTERP_BEZIER, 3), 3, INTERP_BEZIER);
    NiPointer<NiRotData> rot = new NiRotData;
    rot->ReplaceKeys(Keys(KEY_ROT, INTERP_TCB, 3), 3, INTERP_TCB);
    NiPointer<NiRotData> euler = new NiRotData;
    NiKey* e = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(KEY_ROT, INTERP_EULER)](1);
    NiKeyOps::SetEulerAxes(static_cast<NiKeyRotEuler*>(e), Keys(KEY_FLOAT, INTERP_LINEAR, 2), 2,
                           INTERP_LINEAR, nullptr, 0, INTERP_NONE, Keys(KEY_FLOAT, INTERP_BEZIER, 2), 2,
                           INTERP_BEZIER);
    euler->ReplaceKeys(e, 1, INTERP_EULER);
    NiPointer<NiColorData> color = new NiColorData;
    color->ReplaceKeys(Keys(KEY_COLOR, INTERP_STEP, 2), 2, INTERP_STEP);
    NiPointer<NiBoolData> vis = new NiBoolData;
    vis->ReplaceKeys(Keys(KEY_BOOL, INTERP_STEP, 3), 3, INTERP_STEP);
    NiPointer<NiTransformData> transform = new NiTransformData;
    transform->ReplaceRotationKeys(Keys(KEY_ROT, INTERP_LINEAR, 2), 2, INTERP_LINEAR);
    transform->ReplacePositionKeys(Keys(KEY_POS, INTERP_TCB, 3), 3, INTERP_TCB);
    transform->ReplaceScaleKeys(Keys(KEY_FLOAT, INTERP_STEP, 2), 2, INTERP_STEP);
    NiPointer<NiMorphData> morph = new NiMorphData;
    morph->SetTargets(2, 2, true);
    morph->SetTargetName(0, "Base");
    morph->SetTargetName(1, "smile");
    ok = Write(folder, "key_data.nif", {linear, tcb, pos, rot, euler, color, vis, transform, morph}) && ok;

    // Keyed evaluators over the same data, alone and in a sequence.
    NiSequenceDataPtr keyed = new NiSequenceData;
    keyed->SetName(NiFixedString("keyed"));
    keyed->SetDuration(1.5f);
    keyed->SetAccumRootName(NiFixedString("Bip01"));
    NiQuatTransform scalePose;
    scalePose.m_fScale = 1.0f;
    NiPointer<NiTransformData> moving = new NiTransformData;
    moving->ReplacePositionKeys(Keys(KEY_POS, INTERP_LINEAR, 3), 3, INTERP_LINEAR);
    moving->ReplaceRotationKeys(Keys(KEY_ROT, INTERP_BEZIER, 3), 3, INTERP_BEZIER);
    auto* te = new NiTransformEvaluator(scalePose, moving);
    te->SetIDTag(Tag("Bip01", "NiTransformController"));
    auto* te2 = new NiTransformEvaluator(NiQuatTransform(), transform);
    te2->SetIDTag(Tag("Bip01 Spine", "NiTransformController"));
    auto* fe = new NiFloatEvaluator(tcb);
    fe->SetIDTag(Tag("Bip01 Head", "NiFloatController"));
    auto* pe = new NiPoint3Evaluator(pos);
    pe->SetIDTag(Tag("Bip01 Hand", "NiPoint3Controller"));
    auto* qe = new NiQuaternionEvaluator(rot);
    qe->SetIDTag(Tag("Bip01 Arm", "NiQuaternionController"));
    auto* ee = new NiQuaternionEvaluator(euler);
    ee->SetIDTag(Tag("Bip01 Leg", "NiQuaternionController"));
    auto* ce = new NiColorEvaluator(color);
    ce->SetIDTag(Tag("Light", "NiLightColorController"));
    auto* be = new NiBoolEvaluator(vis);
    be->SetIDTag(Tag("Sword", "NiVisController"));
    auto* bt = new NiBoolTimelineEvaluator(vis);
    bt->SetIDTag(Tag("Shield", "NiVisController"));
    auto* one = new NiFloatData;
    one->ReplaceKeys(Keys(KEY_FLOAT, INTERP_LINEAR, 1), 1, INTERP_LINEAR);
    auto* posed = new NiFloatEvaluator(one);
    posed->SetIDTag(Tag("Bip01 Tail", "NiFloatController"));
    posed->SetFlags(NiEvaluator::EVAL_ALWAYS_UPDATE);
    auto* walk = new NiPathEvaluator;
    walk->GetPath()->SetFlags(NiPathInterpolator::kDefaultFlags | NiPathInterpolator::FOLLOW |
                              NiPathInterpolator::CONSTANT_VELOCITY | NiPathInterpolator::BANK);
    walk->GetPath()->SetMaxBankAngle(0.3f);
    walk->SetPercentData(linear);
    walk->SetPathData(pos);
    walk->SetIDTag(Tag("Bip01 Walk", "NiTransformController"));
    for (NiEvaluator* evaluator :
         std::initializer_list<NiEvaluator*>{te, te2, fe, pe, qe, ee, ce, be, bt, posed, walk})
      keyed->AddEvaluator(evaluator);
    ok = Write(folder, "keyed_sequence.kf", {keyed}) && ok;
    ok = Write(folder, "evaluators.nif", {te, te2, fe, pe, qe, ee, ce, be, bt, posed, walk}) && ok;
  }
  {
    NiSequenceDataPtr data = new NiSequenceData;
    data->SetName(NiFixedString("walk"));
    data->SetDuration(2.0f);
    data->SetAccumRootName(NiFixedString("Bip01"));
    NiQuatTransform root(NiPoint3(1, 0, 0), NiQuaternion(1, 0, 0, 0), 1.0f);
    auto* accum = new NiConstTransformEvaluator(root);
    accum->SetIDTag(Tag("Bip01", "NiTransformController"));
    data->AddEvaluator(accum);
    auto* f = new NiConstFloatEvaluator(0.5f);
    f->SetIDTag(Tag("Bip01 Head", "NiFloatController"));
    data->AddEvaluator(f);
    auto* p = new NiConstPoint3Evaluator(NiPoint3(1, 2, 3));
    p->SetIDTag(Tag("Bip01 Hand", "NiPoint3Controller"));
    data->AddEvaluator(p);
    auto* q = new NiConstQuaternionEvaluator(NiQuaternion(1, 0, 0, 0));
    q->SetIDTag(Tag("Bip01 Arm", "NiQuaternionController"));
    data->AddEvaluator(q);
    auto* c = new NiConstColorEvaluator(NiColorA(1, 0, 0, 1));
    c->SetIDTag(Tag("Light", "NiLightColorController"));
    data->AddEvaluator(c);
    auto* b = new NiConstBoolEvaluator(1.0f);
    b->SetIDTag(Tag("Sword", "NiVisController"));
    b->SetFlags(NiEvaluator::EVAL_ALWAYS_UPDATE);
    data->AddEvaluator(b);
    auto* keys = new NiTextKeyExtraData;
    NiTextKey* k = keys->SetNumKeys(3);
    k[0].m_fTime = 0.0f;
    k[0].m_kText = "start";
    k[1].m_fTime = 1.0f;
    k[1].m_kText = "morph:a";
    k[2].m_fTime = 2.0f;
    k[2].m_kText = "end";
    data->SetTextKeys(keys);
    NiNodePtr bip = SceneBuilder::MakeNode("Bip01");
    NiPoseBindingPtr binding = new NiPoseBinding(nullptr, nullptr, bip);
    binding->AddSequenceBindings(data, nullptr, nullptr);
    ok = Write(folder, "sequence.kf", {data}) && ok;
    ok = Write(folder, "pose_binding.nif", {binding}) && ok;
  }
  {
    NiPointer<NiStringPalette> palette = new NiStringPalette;
    palette->SetBuffer("Bip01\0NiTransformController", 28, 40);
    NiPointer<NiBSplineData> spline = new NiBSplineData;
    const float points[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    const std::int16_t compact[4] = {-32767, 0, 100, 32767};
    spline->SetControlPoints(points, 8);
    spline->SetCompactControlPoints(compact, 4);
    NiPointer<NiBSplineBasisData> basis = new NiBSplineBasisData(7);
    ok = Write(folder, "palette_bspline.nif", {palette, spline, basis}) && ok;

    // B-spline interpolators over four-point curves, plain and compact.
    NiPointer<NiBSplineData> curves = new NiBSplineData;
    const float floats[16] = {0, 1, 2, 3, 1, 0, 0, 0, 0.9f, 0.1f, 0, 0, 0.8f, 0.2f, 0, 0};
    const std::int16_t shorts[16] = {-32767, 0, 16000, 32767, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    curves->SetControlPoints(floats, 16);
    curves->SetCompactControlPoints(shorts, 16);
    NiPointer<NiBSplineBasisData> four = new NiBSplineBasisData(4);
    NiPointer<NiBSplineTransformInterpolator> bt = new NiBSplineTransformInterpolator;
    bt->SetCurveData(curves, four);
    bt->SetTimeRange(0.0f, 2.0f);
    bt->SetCurveHandle(0, NiBSplineTransformInterpolator::POSITION);
    bt->SetCurveHandle(4, NiBSplineTransformInterpolator::ROTATION);
    NiPointer<NiBSplineCompTransformInterpolator> bct = new NiBSplineCompTransformInterpolator;
    bct->SetCurveData(curves, four);
    bct->SetTimeRange(0.0f, 1.0f);
    bct->SetCurveHandle(0, NiBSplineTransformInterpolator::SCALE);
    bct->SetQuantOffset(1.0f, NiBSplineTransformInterpolator::SCALE);
    bct->SetQuantHalfRange(0.5f, NiBSplineTransformInterpolator::SCALE);
    NiPointer<NiBSplineFloatInterpolator> bf = new NiBSplineFloatInterpolator;
    bf->SetCurveData(curves, four);
    bf->SetTimeRange(0.0f, 1.0f);
    bf->SetCurveHandle(0, 0);
    NiPointer<NiBSplineCompFloatInterpolator> bcf = new NiBSplineCompFloatInterpolator;
    bcf->SetCurveData(curves, four);
    bcf->SetTimeRange(1.0f, 1.0f);
    bcf->SetCurveHandle(0, 0);
    bcf->SetQuantOffset(10.0f);
    bcf->SetQuantHalfRange(2.0f);
    NiPointer<NiBSplinePoint3Interpolator> bp = new NiBSplinePoint3Interpolator;
    bp->SetCurveData(curves, four);
    bp->SetCurveHandle(4, 0);
    NiPointer<NiBSplineCompPoint3Interpolator> bcp = new NiBSplineCompPoint3Interpolator;
    bcp->SetCurveData(curves, four);
    bcp->SetCurveHandle(1, 0);
    NiPointer<NiBSplineColorInterpolator> bc = new NiBSplineColorInterpolator;
    bc->SetCurveData(curves, four);
    bc->SetCurveHandle(0, 0);
    NiPointer<NiBSplineCompColorInterpolator> bcc = new NiBSplineCompColorInterpolator;
    bcc->SetCurveData(curves, four);
    bcc->SetCurveHandle(0, 0);
    ok = Write(folder, "bspline_interpolators.nif", {bt, bct, bf, bcf, bp, bcp, bc, bcc}) && ok;

    // Seven-point curves as evaluators, alone and in a sequence.
    NiPointer<NiBSplineData> evalSpline = new NiBSplineData;
    float evalFloats[28];
    std::int16_t evalShorts[28];
    for (int i = 0; i < 28; ++i) {
      evalFloats[i] = static_cast<float>((i * 5) % 7) * 0.25f;
      evalShorts[i] = static_cast<std::int16_t>((i * 9973) % 65535 - 32767);
    }
    evalSpline->SetControlPoints(evalFloats, 28);
    evalSpline->SetCompactControlPoints(evalShorts, 28);
    NiPointer<NiBSplineBasisData> evalBasis = new NiBSplineBasisData(7);
    NiPointer<NiBSplineTransformEvaluator> et = new NiBSplineTransformEvaluator;
    NiPointer<NiBSplineCompTransformEvaluator> ect = new NiBSplineCompTransformEvaluator;
    NiPointer<NiBSplineFloatEvaluator> ef = new NiBSplineFloatEvaluator;
    NiPointer<NiBSplineCompFloatEvaluator> ecf = new NiBSplineCompFloatEvaluator;
    NiPointer<NiBSplinePoint3Evaluator> ep = new NiBSplinePoint3Evaluator;
    NiPointer<NiBSplineCompPoint3Evaluator> ecp = new NiBSplineCompPoint3Evaluator;
    NiPointer<NiBSplineColorEvaluator> ec = new NiBSplineColorEvaluator;
    NiPointer<NiBSplineCompColorEvaluator> ecc = new NiBSplineCompColorEvaluator;
    NiSequenceDataPtr splines = new NiSequenceData;
    splines->SetName(NiFixedString("splines"));
    splines->SetDuration(2.0f);
    const char* names[] = {"Bip01", "Bip01 Spine", "Head", "Neck", "Hand", "Arm", "Light", "Lamp"};
    const char* controllers[] = {"NiTransformController",  "NiTransformController", "NiFloatController",
                                 "NiFloatController",      "NiPoint3Controller",    "NiPoint3Controller",
                                 "NiLightColorController", "NiLightColorController"};
    NiBSplineEvaluator* all[] = {et, ect, ef, ecf, ep, ecp, ec, ecc};
    for (std::size_t i = 0; i < 8; ++i) {
      all[i]->SetTimeRange(0.0f, 2.0f);
      all[i]->SetCurveData(evalSpline, evalBasis);
      all[i]->SetCurveHandle(0, 0);
      all[i]->SetIDTag(Tag(names[i], controllers[i]));
      splines->AddEvaluator(all[i]);
    }
    et->SetCurveHandle(0, 1);
    et->SetPosedScale(1.0f);
    ect->SetQuantization(0, 0.0f, 1.0f);
    ect->SetQuantization(1, 0.0f, 1.0f);
    ect->SetCurveHandle(0, 1);
    ecf->SetQuantization(10.0f, 2.0f);
    ecp->SetQuantization(0.0f, 5.0f);
    ecc->SetQuantization(0.5f, 0.5f);
    ok = Write(folder, "bspline_evaluators.nif", {et, ect, ef, ecf, ep, ecp, ec, ecc}) && ok;
    ok = Write(folder, "bspline_sequence.kf", {splines}) && ok;
  }
  {
    NiNodePtr root = SceneBuilder::MakeNode("root");
    std::vector<NiNode*> bones;
    for (int i = 0; i < 4; ++i) {
      NiNodePtr bone = SceneBuilder::MakeNode(("bone" + std::to_string(i)).c_str());
      root->AttachChild(bone);
      bones.push_back(bone);
    }
    NiSkinningLODControllerPtr lod = new NiSkinningLODController;
    lod->SetTarget(root);
    lod->SetBones(4, bones.data());
    lod->SetLODInfo(0, 4, 1);
    lod->SetLODInfo(1, 2, 1);
    lod->AddMeshToLOD(0, bones[3]);
    lod->AddMeshToLOD(1, bones[2]);
    NiNodePtr other = SceneBuilder::MakeNode("other");
    NiBoneLODControllerPtr old = new NiBoneLODController;
    old->SetTarget(other);
    old->SetBoneSets(2, {{bones[0], bones[1]}, {bones[0]}}, {{}, {}}, {});
    root->AttachChild(other);
    ok = Write(folder, "lod_controllers.nif", {root}) && ok;
  }
  {
    // A morphed mesh: targets, weights, the modifier and the weights
    // controller; beside it a mesh with a legacy morpher.
    NiPointer<NiMesh> mesh = new NiMesh;
    mesh->SetName(NiFixedString("face"));
    const float zero[6] = {0, 0, 0, 0, 1, 0};
    const std::uint8_t access = NiDataStream::ACCESS_CPU_READ | NiDataStream::ACCESS_CPU_WRITE_MUTABLE;
    mesh->AddNewStream(NiFixedString("POSITION"), 0, NiDataStream::F_FLOAT32_3, 2, access,
                       NiDataStream::USAGE_VERTEX, zero);
    for (std::uint32_t t = 0; t < 2; ++t) {
      const float target[6] = {static_cast<float>(t), 0, 0, 1, static_cast<float>(t), 0};
      mesh->AddNewStream(NiFixedString("MORPH_POSITION"), t, NiDataStream::F_FLOAT32_3, 2,
                         NiDataStream::ACCESS_CPU_READ | NiDataStream::ACCESS_CPU_WRITE_STATIC,
                         NiDataStream::USAGE_VERTEX, target);
    }
    const float weights[2] = {1.0f, 0.5f};
    mesh->AddNewStream(NiFixedString("MORPHWEIGHTS"), 0, NiDataStream::F_FLOAT32_1, 2, access,
                       NiDataStream::USAGE_USER, weights);
    NiPointer<NiMorphMeshModifier> modifier = new NiMorphMeshModifier(2);
    modifier->SetFlags(NiMorphMeshModifier::RELATIVE_TARGETS | NiMorphMeshModifier::ALWAYS_UPDATE);
    modifier->AddMorphedElement(NiFixedString("POSITION"), 0);
    mesh->AddModifier(modifier);
    NiPointer<NiMorphWeightsController> morph = new NiMorphWeightsController(2);
    auto* smile = new NiFloatData;
    smile->ReplaceKeys(Keys(KEY_FLOAT, INTERP_LINEAR, 3), 3, INTERP_LINEAR);
    morph->SetInterpolator(new NiFloatInterpolator(1.0f), 0);
    morph->SetInterpolator(new NiFloatInterpolator(smile), 1);
    morph->SetTargetName(0, NiFixedString("Base"));
    morph->SetTargetName(1, NiFixedString("Smile"));
    morph->SetTarget(mesh);
    morph->ResetTimeExtrema();

    NiPointer<NiMesh> old = new NiMesh;
    old->AddNewStream(NiFixedString("POSITION"), 0, NiDataStream::F_FLOAT32_3, 2, access,
                      NiDataStream::USAGE_VERTEX, zero);
    old->AddNewStream(NiFixedString("NORMAL"), 0, NiDataStream::F_FLOAT32_3, 2, access,
                      NiDataStream::USAGE_VERTEX, zero);
    NiPointer<NiMorphData> data = new NiMorphData;
    data->SetTargets(3, 2, false);
    data->SetTargetName(0, "Base");
    data->SetTargetName(1, "Smile");
    data->SetTargetName(2, "Blink");
    NiPointer<StoredGeomMorpher> morpher = new StoredGeomMorpher;
    morpher->SetMorphData(data);
    morpher->SetUpdateNormals(true);
    for (std::uint16_t t = 0; t < 3; ++t) {
      morpher->SetInterpolator(new NiFloatInterpolator(0.25f * t), t);
      morpher->SetWeight(t, 0.5f * t);
    }
    morpher->SetTarget(old);
    ok = Write(folder, "morph.nif", {mesh, old}) && ok;
  }
  {
    // A legacy shape skinned through two partitions, with a legacy morpher
    // (converted when the file is taken as an older one).
    NiNodePtr root = SceneBuilder::MakeNode("skinned");
    NiNodePtr bone = SceneBuilder::MakeNode("bone");
    root->AttachChild(bone);
    NiPointer<NiSkinData> skinData = new NiSkinData;
    skinData->SetBoneCount(1);
    NiPointer<NiSkinPartition> partition = new NiSkinPartition;
    partition->SetPartitionCount(2);
    for (std::uint32_t p = 0; p < 2; ++p) {
      NiSkinPartition::Partition& part = partition->GetPartitions()[p];
      part.Create(3, 1, 1, 1);
      for (std::uint16_t v = 0; v < 3; ++v) {
        part.m_pusVertexMap[v] = static_cast<std::uint16_t>((v + p) % 4);
        part.m_pusTriList[v] = v;
      }
    }
    NiAVObject* bones[1] = {bone};
    NiPointer<NiSkinInstance> skin = new NiSkinInstance(skinData, root, bones);
    skin->SetSkinPartition(partition);
    NiPointer<NiTriShapeData> shapeData = new NiTriShapeData;
    const NiPoint3 points[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    const NiPoint3 normals[4] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    shapeData->SetData(4, points, normals, nullptr, nullptr, 0, 0);
    const std::uint16_t triangles[6] = {0, 1, 2, 2, 1, 3};
    shapeData->SetTriangles(2, triangles);
    NiPointer<NiTriShape> shape = new NiTriShape;
    shape->SetModelData(shapeData);
    shape->SetSkinInstance(skin);
    root->AttachChild(shape);
    NiPointer<NiMorphData> data = new NiMorphData;
    data->SetTargets(2, 4, false);
    data->SetTargetName(0, "Base");
    data->SetTargetName(1, "Smile");
    for (std::uint32_t v = 0; v < 4; ++v) data->GetTargetVerts(1)[v] = NiPoint3(0.0f, 0.0f, 1.0f);
    NiPointer<StoredGeomMorpher> morpher = new StoredGeomMorpher;
    morpher->SetMorphData(data);
    morpher->SetUpdateNormals(true);
    for (std::uint16_t t = 0; t < 2; ++t) {
      morpher->SetInterpolator(new NiFloatInterpolator(0.5f * t), t);
      morpher->SetWeight(t, 0.5f * t);
    }
    morpher->SetTarget(shape);
    ok = Write(folder, "legacy_skinned_morph.nif", {root}) && ok;
  }
  {
    // Interpolators of every kind, alone and in blends.
    NiPointer<NiTransformData> transform = new NiTransformData;
    transform->ReplaceRotationKeys(Keys(KEY_ROT, INTERP_LINEAR, 3), 3, INTERP_LINEAR);
    transform->ReplacePositionKeys(Keys(KEY_POS, INTERP_LINEAR, 3), 3, INTERP_LINEAR);
    NiPointer<NiTransformInterpolator> moving = new NiTransformInterpolator;
    moving->SetTransformData(transform);
    NiQuatTransform pose(NiPoint3(1, 2, 3), NiQuaternion(1, 0, 0, 0), 2.0f);
    NiPointer<NiTransformInterpolator> posed = new NiTransformInterpolator(pose);
    auto* floats = new NiFloatData;
    floats->ReplaceKeys(Keys(KEY_FLOAT, INTERP_BEZIER, 3), 3, INTERP_BEZIER);
    NiPointer<NiFloatInterpolator> f = new NiFloatInterpolator(floats);
    NiPointer<NiPoint3Interpolator> p = new NiPoint3Interpolator;
    auto* pos = new NiPosData;
    pos->ReplaceKeys(Keys(KEY_POS, INTERP_TCB, 3), 3, INTERP_TCB);
    p->SetData(pos);
    NiPointer<NiQuaternionInterpolator> q = new NiQuaternionInterpolator;
    auto* rot = new NiRotData;
    rot->ReplaceKeys(Keys(KEY_ROT, INTERP_BEZIER, 3), 3, INTERP_BEZIER);
    q->SetData(rot);
    NiPointer<NiColorInterpolator> c = new NiColorInterpolator(NiColorA(1, 0.5f, 0, 1));
    auto* visKeys = new NiBoolData;
    visKeys->ReplaceKeys(Keys(KEY_BOOL, INTERP_STEP, 4), 4, INTERP_STEP);
    NiPointer<NiBoolInterpolator> b = new NiBoolInterpolator(visKeys);
    NiPointer<NiBoolTimelineInterpolator> timeline = new NiBoolTimelineInterpolator(visKeys);

    NiPointer<NiBlendTransformInterpolator> blendT = new NiBlendTransformInterpolator(false, 0.1f, 2);
    blendT->AddInterpInfo(moving, 1.0f, 2, 0.5f);
    blendT->AddInterpInfo(posed, 1.0f, 0, 1.0f);
    blendT->AddInterpInfo(new NiTransformInterpolator(pose), 0.5f, 1, 1.0f);
    NiPointer<NiBlendFloatInterpolator> blendF = new NiBlendFloatInterpolator(false, 0.0f, 2);
    blendF->AddInterpInfo(f, 1.0f);
    NiPointer<NiBlendPoint3Interpolator> blendP = new NiBlendPoint3Interpolator(true, 0.0f, 3);
    NiPointer<NiBlendQuaternionInterpolator> blendQ = new NiBlendQuaternionInterpolator(false, 0.0f, 2);
    blendQ->AddInterpInfo(q, 1.0f);
    blendQ->AddInterpInfo(new NiQuaternionInterpolator, 1.0f);
    NiPointer<NiBlendColorInterpolator> blendC = new NiBlendColorInterpolator(false, 0.0f, 1);
    blendC->AddInterpInfo(c, 1.0f);
    NiPointer<NiBlendBoolInterpolator> blendB = new NiBlendBoolInterpolator(false, 0.0f, 2);
    blendB->AddInterpInfo(b, 1.0f);
    blendB->AddInterpInfo(timeline, 1.0f);
    NiPointer<NiBlendFloatInterpolator> nested = new NiBlendFloatInterpolator(false, 0.0f, 2);
    nested->AddInterpInfo(blendF, 1.0f);
    nested->AddInterpInfo(new NiFloatInterpolator(3.0f), 1.0f);
    NiPointer<NiPathInterpolator> path = new NiPathInterpolator;
    path->SetFlag(NiPathInterpolator::CONSTANT_VELOCITY, true);
    path->SetFlag(NiPathInterpolator::FOLLOW, true);
    path->SetFlag(NiPathInterpolator::BANK, true);
    path->SetFlag(NiPathInterpolator::CURVE_FRAME, true);
    path->SetSmoothing(0.1f);
    path->SetMaxBankAngle(0.5f);
    path->SetFollowAxis(1);
    auto* pathKeys = new NiPosData;
    pathKeys->ReplaceKeys(Keys(KEY_POS, INTERP_BEZIER, 4), 4, INTERP_BEZIER);
    path->SetPathData(pathKeys);
    path->SetPercentData(floats);
    ok = Write(folder, "path.nif", {path}) && ok;

    // A look-at interpolator in a scene that keeps its target alive.
    NiNodePtr lookRoot = SceneBuilder::MakeNode("root");
    NiNodePtr target = SceneBuilder::MakeNode("target", NiPoint3(4, 1, 0));
    lookRoot->AttachChild(target);
    NiPointer<NiLookAtInterpolator> look = new NiLookAtInterpolator(target, NiLookAtInterpolator::Y, true);
    look->SetSubInterpolator(NiLookAtInterpolator::TRANSLATION, p);
    look->SetSubInterpolator(NiLookAtInterpolator::ROLL, f);
    look->SetSubInterpolator(NiLookAtInterpolator::SCALE, new NiFloatInterpolator(2.0f));
    // Its sequence form: names instead of the objects, sub-evaluators.
    NiPointer<NiLookAtEvaluator> lookEval = new NiLookAtEvaluator;
    lookEval->SetLookAtFlags(NiLookAtInterpolator::FLIP_MASK | (NiLookAtInterpolator::Z << 1));
    lookEval->SetLookAtObjectName(NiFixedString("target"));
    lookEval->SetDrivenObjectName(NiFixedString("head"));
    lookEval->SetSubEvaluator(NiLookAtEvaluator::TRANSLATION, new NiConstPoint3Evaluator(NiPoint3(0, 1, 2)));
    lookEval->SetSubEvaluator(NiLookAtEvaluator::ROLL, new NiFloatEvaluator(floats));
    lookEval->SetSubEvaluator(NiLookAtEvaluator::SCALE, new NiConstFloatEvaluator(1.5f));
    ok = Write(folder, "look_at.nif", {look, lookRoot, lookEval}) && ok;
    ok = Write(folder, "interpolators.nif",
               {moving, posed, f, p, q, c, b, timeline, blendT, blendF, blendP, blendQ, blendC, blendB,
                nested}) &&
         ok;

    // Controllers on a small scene: transform, visibility, material,
    // texturing, light and extra data.
    NiNodePtr root = SceneBuilder::MakeNode("root");
    NiNodePtr arm = SceneBuilder::MakeNode("arm");
    root->AttachChild(arm);
    auto* tc = new NiTransformController;
    tc->SetTarget(arm);
    tc->SetInterpolator(blendT);
    auto* vis = new NiVisController;
    vis->SetTarget(arm);
    vis->SetInterpolator(timeline);
    auto* material = new NiMaterialProperty;
    arm->AttachProperty(material);
    auto* alpha = new NiAlphaController;
    alpha->SetTarget(material);
    alpha->SetInterpolator(f);
    auto* diffuse = new NiMaterialColorController;
    diffuse->SetTarget(material);
    diffuse->SetType(NiMaterialColorController::DIFF);
    diffuse->SetInterpolator(p);
    auto* texturing = new NiTexturingProperty;
    delete texturing->SetMap(NiTexturingProperty::BASE_INDEX, new NiTexturingProperty::Map);
    delete texturing->SetMap(NiTexturingProperty::DETAIL_INDEX, new NiTexturingProperty::Map);
    arm->AttachProperty(texturing);
    auto* flip = new NiFlipController;
    flip->SetTarget(texturing);
    flip->AttachTexture(NiSourceTexture::Create("flip0.tga"), 0);
    flip->AttachTexture(NiSourceTexture::Create("flip1.tga"), 1);
    flip->SetInterpolator(new NiFloatInterpolator(1.0f));
    auto* uv =
        new NiTextureTransformController(texturing, texturing->GetMap(NiTexturingProperty::DETAIL_INDEX),
                                         NiTextureTransformController::TT_ROTATE);
    uv->SetInterpolator(new NiFloatInterpolator(0.5f));
    NiPointer<NiPointLight> light = new NiPointLight;
    root->AttachChild(light);
    auto* dimmer = new NiLightDimmerController;
    dimmer->SetTarget(light);
    dimmer->SetInterpolator(new NiFloatInterpolator(0.25f));
    auto* lightColor = new NiLightColorController;
    lightColor->SetTarget(light);
    lightColor->SetAmbient(true);
    lightColor->SetInterpolator(blendP);
    const float params[] = {1, 2, 3, 4};
    auto* paramData = new NiFloatsExtraData(4, params);
    paramData->SetName(NiFixedString("Params"));
    root->AddExtraData(paramData);
    auto* glow = new NiFloatExtraData;
    glow->SetName(NiFixedString("Glow"));
    root->AddExtraData(glow);
    auto* tint = new NiColorExtraData(1, 0, 0, 1);
    tint->SetName(NiFixedString("Tint"));
    root->AddExtraData(tint);
    auto* element = new NiFloatsExtraDataController(NiFixedString("Params"));
    element->SetFloatsExtraDataIndex(3);
    element->SetTarget(root);
    element->SetInterpolator(blendF);
    auto* triple = new NiFloatsExtraDataPoint3Controller(NiFixedString("Params"));
    triple->SetFloatsExtraDataIndex(2);
    triple->SetTarget(root);
    triple->SetInterpolator(new NiPoint3Interpolator(NiPoint3(1, 2, 3)));
    auto* single = new NiFloatExtraDataController(NiFixedString("Glow"));
    single->SetTarget(root);
    single->SetInterpolator(nested);
    auto* color = new NiColorExtraDataController(NiFixedString("Tint"));
    color->SetTarget(root);
    color->SetInterpolator(blendC);
    auto* multi = new NiMultiTargetTransformController;
    multi->SetTarget(root);
    ok = Write(folder, "controllers.nif", {root}) && ok;
  }
  NiShutdown();
  return ok ? 0 : 1;
}
