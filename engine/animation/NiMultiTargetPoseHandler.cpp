#include "engine/animation/NiMultiTargetPoseHandler.h"

#include <cmath>
#include <cstring>

#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiInterpController.h"
#include "engine/animation/NiTransformController.h"
#include "engine/main/scene/NiNode.h"

NiImplementType(NiMultiTargetPoseHandler, NiObject);

namespace {

constexpr char kNonAccumSuffix[] = " NonAccum";

bool IsIdentity(const NiMatrix3& m) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (m.m_pEntry[r][c] != (r == c ? 1.0f : 0.0f)) return false;
  return true;
}

}  // namespace

NiMultiTargetPoseHandler::NiMultiTargetPoseHandler(NiControllerManager* manager,
                                                   bool moveAccumTransformToChild) {
  Init(manager, moveAccumTransformToChild);
}

NiMultiTargetPoseHandler::~NiMultiTargetPoseHandler() { Shutdown(); }

void NiMultiTargetPoseHandler::Shutdown() {
  m_spSoleSequence = nullptr;
  m_kTargets.clear();
  m_pkAccumRoot = nullptr;
  m_pkOwner = nullptr;
}

void NiMultiTargetPoseHandler::Init(NiControllerManager* manager, bool moveAccumTransformToChild) {
  m_pkOwner = manager;
  m_pkAccumRoot = nullptr;
  m_kAccumRootName = NiFixedString();
  NiPoseBinding* binding = manager != nullptr ? manager->GetPoseBinding() : nullptr;
  if (manager != nullptr && manager->GetCumulative() && binding != nullptr &&
      binding->GetAccumRootName().Exists()) {
    m_kAccumRootName = binding->GetAccumRootName();
    if (NiAVObjectPalette* palette = manager->GetObjectPalette())
      m_pkAccumRoot = palette->GetAVObject(m_kAccumRootName);
    else
      m_pkAccumRoot = NiControllerManager::FindAccumRoot(NiDynamicCast<NiAVObject>(manager->GetTarget()));
  }
  if (m_pkAccumRoot != nullptr) {
    NiAVObject* root = m_pkAccumRoot;
    const bool moved = !IsIdentity(root->GetRotate()) || root->GetTranslate() != NiPoint3(0.0f, 0.0f, 0.0f) ||
                       root->GetScale() != 1.0f;
    auto* node = NiDynamicCast<NiNode>(root);
    if (moveAccumTransformToChild && moved && node != nullptr && root->GetName().Exists()) {
      const std::size_t length = std::strlen(root->GetName());
      for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) {
        NiAVObject* child = node->GetAt(i);
        if (child == nullptr || !child->GetName().Exists()) continue;
        const char* name = child->GetName();
        if (std::strlen(name) != length + sizeof(kNonAccumSuffix) - 1 ||
            std::strncmp(name, root->GetName(), length) != 0 ||
            std::strcmp(name + length, kNonAccumSuffix) != 0)
          continue;
        child->SetRotate(root->GetRotate());
        child->SetTranslate(root->GetTranslate());
        child->SetScale(std::fabs(root->GetScale()));
        root->SetRotate(NiMatrix3::IDENTITY);
        root->SetTranslate(NiPoint3(0.0f, 0.0f, 0.0f));
        root->SetScale(1.0f);
        break;
      }
    }
    m_kAccumTransform.m_fScale = root->GetScale();
    NiQuaternion rotation;
    rotation.FromRotation(root->GetRotate());
    m_kAccumTransform.m_kRotate = rotation;
    m_kAccumTransform.m_kTranslate = root->GetTranslate();
    if (!m_kAccumTransform.IsScaleValid()) m_kAccumTransform.m_fScale = 1.0f;
    if (!m_kAccumTransform.IsRotateValid()) m_kAccumTransform.m_kRotate = NiQuaternion::IDENTITY;
    if (!m_kAccumTransform.IsTranslateValid()) m_kAccumTransform.m_kTranslate = NiPoint3(0.0f, 0.0f, 0.0f);
  }
  AddNewTargets();
}

void NiMultiTargetPoseHandler::ResolveTarget(std::uint16_t slot, Target& target,
                                             bool& transformControllerRemoved) {
  NiPoseBinding* binding = m_pkOwner->GetPoseBinding();
  const NiPoseBinding::BindInfo* info = binding->GetBindInfoForSlot(slot);
  NiAVObject* object =
      info != nullptr ? m_pkOwner->GetObjectPalette()->GetAVObject(info->m_kAVObjectName) : nullptr;
  if (object == nullptr) return;
  if (info->m_kCtlrType.Exists() && std::strcmp(info->m_kCtlrType, "NiTransformController") == 0) {
    if (NiTimeController* own = object->GetController(NiTransformController::ms_kTypeRecord)) {
      object->RemoveController(own);
      transformControllerRemoved = true;
    }
    target = {info->m_sLOD, TRANSFORM_INDEX, object};
    object->SetAlwaysAnimated(true);
    return;
  }
  NiObjectNET* owner = object;
  if (info->m_kPropertyType.Exists()) {
    owner = nullptr;
    const NiAVObject::PropertyList& properties = object->GetPropertyList();
    for (auto pos = properties.GetHeadPos(); pos != nullptr;
         pos = NiAVObject::PropertyList::GetNextPos(pos)) {
      NiProperty* property = NiAVObject::PropertyList::Get(pos);
      if (property != nullptr &&
          std::strcmp(property->GetTypeRecord()->GetName(), info->m_kPropertyType) == 0) {
        owner = property;
        break;
      }
    }
    if (owner == nullptr) return;
  }
  for (NiTimeController* c = owner->GetControllers(); c != nullptr; c = c->GetNext()) {
    auto* controller = NiDynamicCast<NiInterpController>(c);
    if (controller == nullptr || !info->m_kCtlrType.Exists() ||
        std::strcmp(controller->GetTypeRecord()->GetName(), info->m_kCtlrType) != 0)
      continue;
    const char* id = controller->GetCtlrID();
    const bool sameID = info->m_kCtlrID.Exists() ? (id != nullptr && std::strcmp(id, info->m_kCtlrID) == 0)
                                                 : (id == nullptr || id[0] == '\0');
    if (!sameID) continue;
    const std::uint16_t index = controller->GetInterpolatorIndex(info->m_kEvaluatorID);
    if (index == 0xFFFF) return;
    controller->SetManagerControlled(true);
    target = {info->m_sLOD, index, controller};
    return;
  }
}

void NiMultiTargetPoseHandler::AddNewTargets() {
  if (m_pkOwner == nullptr || m_pkOwner->GetObjectPalette() == nullptr) return;
  NiPoseBinding* binding = m_pkOwner->GetPoseBinding();
  if (binding == nullptr || m_kTargets.size() == binding->GetNumTotalBindings()) return;
  std::vector<Target> targets(binding->GetNumTotalBindings());
  std::vector<bool> resolved(targets.size(), false);
  // Existing entries keep their place at the start of their kind's range.
  const bool haveOld = !m_kTargets.empty();
  for (std::uint32_t k = 0; k < 6 && haveOld; ++k) {
    const std::uint32_t oldEnd =
        k + 1 < 6 ? m_ausKindStart[k + 1] : static_cast<std::uint32_t>(m_kTargets.size());
    const std::uint32_t newStart = binding->GetKindStart(k);
    for (std::uint32_t i = m_ausKindStart[k], j = newStart;
         i < oldEnd && j < newStart + binding->GetKindCount(k); ++i, ++j) {
      targets[j] = m_kTargets[i];
      resolved[j] = true;
    }
  }
  bool removed = false;
  for (std::uint16_t slot = 0; slot < targets.size(); ++slot)
    if (!resolved[slot]) ResolveTarget(slot, targets[slot], removed);
  m_kTargets.swap(targets);
  for (std::uint32_t k = 0; k < 6; ++k) m_ausKindStart[k] = binding->GetKindStart(k);
  if (removed) {
    if (auto* root = NiDynamicCast<NiAVObject>(m_pkOwner->GetTarget())) {
      bool selectiveUpdate = false;
      bool rigid = false;
      root->SetSelectiveUpdateFlags(selectiveUpdate, true, rigid);
    }
  }
}

void NiMultiTargetPoseHandler::ReleaseSoleSequence(NiControllerSequence* sequence) {
  if (sequence != nullptr && sequence == m_spSoleSequence) m_spSoleSequence = nullptr;
}

void NiMultiTargetPoseHandler::Update(float time, std::int16_t lod, NiPoseBuffer* pose,
                                      NiControllerSequence* sequence) {
  if (pose == nullptr || m_pkOwner == nullptr) return;
  NiPoseBinding* binding = m_pkOwner->GetPoseBinding();
  const std::uint16_t accumSlots = binding != nullptr ? binding->GetNumAccumSlots() : 0;
  NiQuatTransform accum;
  NiQuatTransform step;
  const std::uint32_t* flags = pose->GetFlagArray();
  for (std::uint32_t k = 0; k < 6; ++k) {
    const std::uint16_t count = pose->GetKindCount(k);
    const std::uint16_t bufferStart = pose->GetKindStart(k);
    const std::uint16_t targetStart = m_ausKindStart[k];
    for (std::uint16_t i = 0; i < count; ++i) {
      if (std::uint32_t{targetStart} + i >= m_kTargets.size()) break;
      if ((flags[bufferStart + i] & NiPoseBuffer::VALID_FLAG) == 0) continue;
      const Target& target = m_kTargets[targetStart + i];
      if (target.m_sLOD < lod || target.m_pkTarget == nullptr) continue;
      const bool accumulation = (k == 2 || k == 3 || k == 4) && i < accumSlots;
      switch (k) {
        case 0: {
          NiColorA value = pose->GetColors()[i];
          static_cast<NiInterpController*>(target.m_pkTarget)->UpdateValue(time, value, target.m_usIndex);
          break;
        }
        case 1:
          static_cast<NiInterpController*>(target.m_pkTarget)
              ->UpdateValue(time, pose->GetBools()[i] >= 0.5f, target.m_usIndex);
          break;
        case 2: {
          const float value = pose->GetFloats()[i];
          if (accumulation) {
            (i == 0 ? accum : step).m_fScale = value;
          } else if (target.m_usIndex == TRANSFORM_INDEX) {
            static_cast<NiAVObject*>(target.m_pkTarget)->SetScale(std::fabs(value));
          } else {
            static_cast<NiInterpController*>(target.m_pkTarget)->UpdateValue(time, value, target.m_usIndex);
          }
          break;
        }
        case 3: {
          NiPoint3 value = pose->GetPoint3s()[i];
          if (accumulation) {
            (i == 0 ? accum : step).m_kTranslate = value;
          } else if (target.m_usIndex == TRANSFORM_INDEX) {
            static_cast<NiAVObject*>(target.m_pkTarget)->SetTranslate(value);
          } else {
            static_cast<NiInterpController*>(target.m_pkTarget)->UpdateValue(time, value, target.m_usIndex);
          }
          break;
        }
        case 4: {
          NiQuaternion value = pose->GetRots()[i];
          if (accumulation) {
            (i == 0 ? accum : step).m_kRotate = value;
          } else if (target.m_usIndex == TRANSFORM_INDEX) {
            static_cast<NiAVObject*>(target.m_pkTarget)->SetRotate(NiTransformController::RotationOf(value));
          } else {
            static_cast<NiInterpController*>(target.m_pkTarget)->UpdateValue(time, value, target.m_usIndex);
          }
          break;
        }
        default:
          // Referenced slots carry evaluator records for controllers that
          // read them themselves; no controller here takes them.
          break;
      }
    }
  }
  if (m_spSoleSequence != nullptr && m_spSoleSequence->GetState() == NiControllerSequence::STATE_INACTIVE)
    m_spSoleSequence = nullptr;
  ApplyAccumulation(time, accum, step, sequence);
  m_fLastUpdateTime = time;
}

void NiMultiTargetPoseHandler::ApplyAccumulation(float time, NiQuatTransform accum, NiQuatTransform step,
                                                 NiControllerSequence* sequence) {
  if (m_pkAccumRoot == nullptr || time == m_fLastUpdateTime || step.IsTransformInvalid()) return;
  NiQuatTransform result;
  if (sequence != nullptr) {
    if (sequence != m_spSoleSequence) {
      m_spSoleSequence = sequence;
      if (accum.IsTransformInvalid()) {
        m_kAccumBase = NiQuatTransform(NiPoint3(0.0f, 0.0f, 0.0f), NiQuaternion::IDENTITY, 1.0f);
        m_kBaseRotation = NiMatrix3::IDENTITY;
      } else {
        m_kAccumBase = m_kAccumTransform * (step * accum.HatInverse());
        m_kBaseRotation = m_kAccumBase.IsRotateValid()
                              ? NiTransformController::RotationOf(m_kAccumBase.m_kRotate)
                              : NiMatrix3::IDENTITY;
      }
    }
    if (accum.IsTranslateValid()) accum.m_kTranslate = m_kBaseRotation * accum.m_kTranslate;
    result = m_kAccumBase * accum;
  } else {
    m_spSoleSequence = nullptr;
    if (step.IsTranslateValid())
      step.m_kTranslate = NiTransformController::RotationOf(m_kAccumTransform.m_kRotate) * step.m_kTranslate;
    result = m_kAccumTransform * step;
  }
  if (result.IsScaleValid()) m_kAccumTransform.m_fScale = result.m_fScale;
  if (result.IsRotateValid()) m_kAccumTransform.m_kRotate = result.m_kRotate;
  if (result.IsTranslateValid()) m_kAccumTransform.m_kTranslate = result.m_kTranslate;
  m_pkAccumRoot->SetScale(std::fabs(m_kAccumTransform.m_fScale));
  m_pkAccumRoot->SetRotate(NiTransformController::RotationOf(m_kAccumTransform.m_kRotate));
  m_pkAccumRoot->SetTranslate(m_kAccumTransform.m_kTranslate);
}
