// Writes the animation fuzz target's seed files: key data of every stored
// kind, sequence data with constant evaluators and text keys, a pose
// binding, B-spline data, a string palette and level-of-detail controllers,
// all through the scene-file stream. Usage: vm_animation_seeds <folder>.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/animation/NiAnimationSDM.h"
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
#include "engine/main/init/NiInit.h"
#include "engine/main/tools/SceneBuilder.h"

namespace {

using scenetools::SceneBuilder;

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
  NiShutdown();
  return ok ? 0 : 1;
}
