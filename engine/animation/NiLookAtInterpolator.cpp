#include "engine/animation/NiLookAtInterpolator.h"

#include <cmath>

#include "engine/animation/NiActiveTimeRange.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiAVObjectPalette.h"
#include "engine/main/scene/NiNode.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiLookAtInterpolator, NiInterpolator);

namespace {

constexpr std::uint32_t kVersion20_4_0_13 = NiObjectStream::MakeVersion(20, 4, 0, 13);

}  // namespace

NiObject* NiLookAtInterpolator::CreateObject(const char**, std::uint32_t) { return new NiLookAtInterpolator; }

NiLookAtInterpolator::NiLookAtInterpolator(NiAVObject* lookAt, Axis axis, bool flip)
    : m_usFlags(static_cast<std::uint16_t>((flip ? FLIP_MASK : 0) | ((axis << AXIS_POS) & AXIS_MASK))),
      m_pkLookAt(lookAt) {}

void NiLookAtInterpolator::SetLookAt(NiAVObject* lookAt) {
  m_pkLookAt = lookAt;
  m_kLookAtName = NiFixedString();
}

void NiLookAtInterpolator::InvalidateResult() {
  m_kTransform.m_kTranslate.x = NiQuatTransform::INVALID;
  m_kTransform.m_kRotate.m_fX = NiQuatTransform::INVALID;
  m_kTransform.m_fScale = NiQuatTransform::INVALID;
}

bool NiLookAtInterpolator::LookRotation(const NiPoint3& local, const NiAVObject* driven,
                                        const NiAVObject* lookAt, std::uint16_t flags, NiMatrix3& look) {
  look = NiMatrix3();
  NiPoint3 position = local;
  NiMatrix3 parentRotation;
  if (const NiNode* parent = driven != nullptr ? driven->GetParent() : nullptr) {
    position = parent->GetWorldTranslate() + (parent->GetWorldRotate() * local) * parent->GetWorldScale();
    parentRotation = parent->GetWorldRotate();
  }
  NiPoint3 d = lookAt->GetWorldTranslate() - position;
  if (d.Dot(d) < 0.001f) return false;
  d.Unitize();
  const bool vertical = (d.z > 0.999f && d.z < 1.001f) || (d.z > -1.001f && d.z < -0.999f);
  NiPoint3 up = vertical ? NiPoint3(0.0f, 1.0f, 0.0f) : NiPoint3(0.0f, 0.0f, 1.0f);
  up = up - d * up.Dot(d);
  up.Unitize();
  if ((flags & FLIP_MASK) == 0) d = -d;
  const NiPoint3 e = up.Cross(d);
  switch ((flags & AXIS_MASK) >> AXIS_POS) {
    case X:
      look = NiMatrix3::FromColumns(d, up, -e);
      break;
    case Y:
      look = NiMatrix3::FromColumns(e, d, -up);
      break;
    default:
      look = NiMatrix3::FromColumns(e, up, d);
      break;
  }
  look = parentRotation.TransposeTimes(look);
  return true;
}

void NiLookAtInterpolator::ApplyRoll(NiMatrix3& look, float roll) {
  const float c = std::cos(roll);
  const float s = std::sin(roll);
  look = look * NiMatrix3({c, -s, 0.0f}, {s, c, 0.0f}, {0.0f, 0.0f, 1.0f});
}

bool NiLookAtInterpolator::Update(float time, NiObjectNET* target, NiQuatTransform& value) {
  const std::uint16_t axis = GetAxis();
  // Without a look-at object, or with the undefined axis 3 of a stored
  // file, there is no look rotation.
  if (m_pkLookAt == nullptr || axis > Z) {
    InvalidateResult();
    value.m_kTranslate.x = NiQuatTransform::INVALID;
    value.m_kRotate.m_fX = NiQuatTransform::INVALID;
    value.m_fScale = NiQuatTransform::INVALID;
    return false;
  }
  auto* driven = NiDynamicCast<NiAVObject>(static_cast<NiObject*>(target));

  NiPoint3 local = driven != nullptr ? driven->GetTranslate() : NiPoint3(0.0f, 0.0f, 0.0f);
  if (NiInterpolator* translation = m_aspInterpolators[TRANSLATION]) {
    NiPoint3 point;
    if (!translation->Update(time, target, point)) {
      InvalidateResult();
      return false;
    }
    m_kTransform.m_kTranslate = point;
    local = point;
  }

  NiMatrix3 look;
  if (LookRotation(local, driven, m_pkLookAt, m_usFlags, look)) {
    if (NiInterpolator* roll = m_aspInterpolators[ROLL]) {
      float angle = 0.0f;
      if (!roll->Update(time, target, angle)) {
        InvalidateResult();
        return false;
      }
      ApplyRoll(look, angle);
    }
  }
  m_kTransform.m_kRotate.FromRotation(look);

  if (NiInterpolator* scale = m_aspInterpolators[SCALE]) {
    float factor = 0.0f;
    if (!scale->Update(time, target, factor)) {
      InvalidateResult();
      return false;
    }
    m_kTransform.m_fScale = factor;
  }

  if (m_kTransform.IsTransformInvalid()) {
    value.m_kTranslate.x = NiQuatTransform::INVALID;
    value.m_kRotate.m_fX = NiQuatTransform::INVALID;
    value.m_fScale = NiQuatTransform::INVALID;
    return false;
  }
  value = m_kTransform;
  m_fLastTime = time;
  return true;
}

void NiLookAtInterpolator::Collapse() {
  for (const NiInterpolatorPtr& sub : m_aspInterpolators) {
    if (sub != nullptr) sub->Collapse();
  }
}

void NiLookAtInterpolator::GetActiveTimeRange(float& begin, float& end) const {
  NiUnionOfActiveTimeRanges(m_aspInterpolators, begin, end);
}

void NiLookAtInterpolator::GuaranteeTimeRange(float start, float end) {
  for (const NiInterpolatorPtr& sub : m_aspInterpolators) {
    if (sub != nullptr) sub->GuaranteeTimeRange(start, end);
  }
}

NiInterpolator* NiLookAtInterpolator::GetSequenceInterpolator(float start, float end) {
  auto* copy = static_cast<NiLookAtInterpolator*>(NiInterpolator::GetSequenceInterpolator(start, end));
  if (copy == nullptr) return nullptr;
  copy->LookAtToName();
  for (std::uint32_t i = 0; i < SUB_COUNT; ++i) {
    if (m_aspInterpolators[i] != nullptr)
      copy->m_aspInterpolators[i] = m_aspInterpolators[i]->GetSequenceInterpolator(start, end);
  }
  return copy;
}

bool NiLookAtInterpolator::ResolveLookAt(NiAVObjectPalette* palette) {
  if (m_pkLookAt != nullptr) return true;
  if (palette == nullptr || !m_kLookAtName.Exists()) return false;
  m_pkLookAt = palette->GetAVObject(m_kLookAtName);
  return m_pkLookAt != nullptr;
}

bool NiLookAtInterpolator::LookAtToName() {
  if (m_pkLookAt != nullptr && m_pkLookAt->GetName().Exists()) {
    m_kLookAtName = m_pkLookAt->GetName();
    m_pkLookAt = nullptr;
    return true;
  }
  m_kLookAtName = NiFixedString();
  return false;
}

NiObject* NiLookAtInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiLookAtInterpolator;
  RegisterCopy(context, copy);
  copy->m_usFlags = static_cast<std::uint16_t>(m_usFlags & (FLIP_MASK | AXIS_MASK));
  copy->SetLookAt(m_pkLookAt);
  for (std::uint32_t i = 0; i < SUB_COUNT; ++i) {
    if (m_aspInterpolators[i] != nullptr)
      copy->m_aspInterpolators[i] = static_cast<NiInterpolator*>(m_aspInterpolators[i]->Clone());
  }
  return copy;
}

void NiLookAtInterpolator::FixUpCopy(NiCloneContext& context) {
  NiInterpolator::FixUpCopy(context);
  NiObject* found = nullptr;
  if (!context.m_kCopies.GetAt(this, found) || found == this) return;
  auto* copy = static_cast<NiLookAtInterpolator*>(found);
  NiObject* lookAtCopy = nullptr;
  if (m_pkLookAt != nullptr && context.m_kCopies.GetAt(m_pkLookAt, lookAtCopy)) {
    if (auto* object = NiDynamicCast<NiAVObject>(lookAtCopy)) copy->m_pkLookAt = object;
  }
}

void NiLookAtInterpolator::LoadBinary(NiObjectStream& stream) {
  NiInterpolator::LoadBinary(stream);
  stream.ReadValue(m_usFlags);
  stream.ReadLinkID();
  stream.LoadFixedString(m_kLookAtName);
  if (stream.GetFileVersion() < kVersion20_4_0_13) {
    NiQuatTransform discarded;
    discarded.LoadBinary(stream);
  }
  for (std::uint32_t i = 0; i < SUB_COUNT; ++i) stream.ReadLinkID();
}

void NiLookAtInterpolator::ResolveLinks(NiObjectStream& stream) {
  NiInterpolator::ResolveLinks(stream);
  m_pkLookAt = stream.ResolveNextLinkAs<NiAVObject>();
  for (NiInterpolatorPtr& sub : m_aspInterpolators) sub = stream.ResolveNextLinkAs<NiInterpolator>();
}

bool NiLookAtInterpolator::Reaches(const NiInterpolator* interpolator, std::uint32_t depth) const {
  if (interpolator == this || depth > kMaxNesting) return true;
  for (const NiInterpolatorPtr& sub : m_aspInterpolators) {
    if (sub != nullptr && sub->Reaches(interpolator, depth + 1)) return true;
  }
  return false;
}

void NiLookAtInterpolator::AfterLinks(NiObjectStream& stream) {
  NiInterpolator::AfterLinks(stream);
  // A look-at interpolator that holds itself, directly or through the
  // interpolators it holds, would evaluate without end: the file is
  // refused and the subs are dropped so that the objects can be freed.
  for (const NiInterpolatorPtr& sub : m_aspInterpolators) {
    if (sub == nullptr || !sub->Reaches(this, 1)) continue;
    for (NiInterpolatorPtr& drop : m_aspInterpolators) drop = nullptr;
    stream.MarkInvalid();
    break;
  }
  // The look-at object is not held: one the loaded file does not keep alive
  // (neither top-level nor below a top-level object) is dropped.
  if (m_pkLookAt != nullptr && !m_pkLookAt->IsBelowTopLevelObject(stream)) m_pkLookAt = nullptr;
}

bool NiLookAtInterpolator::RegisterForSave(NiObjectStream& stream) {
  if (!NiInterpolator::RegisterForSave(stream)) return false;
  stream.RegisterString(m_kLookAtName);
  for (const NiInterpolatorPtr& sub : m_aspInterpolators) {
    if (sub != nullptr) sub->RegisterForSave(stream);
  }
  return true;
}

void NiLookAtInterpolator::SaveBinary(NiObjectStream& stream) {
  NiInterpolator::SaveBinary(stream);
  stream.WriteValue(m_usFlags);
  stream.WriteLinkID(m_pkLookAt);
  stream.WriteString(m_kLookAtName);
  for (const NiInterpolatorPtr& sub : m_aspInterpolators) stream.WriteLinkID(sub);
}

bool NiLookAtInterpolator::IsEqualTo(const NiObject* other) const {
  if (!NiInterpolator::IsEqualTo(other)) return false;
  const auto* interpolator = static_cast<const NiLookAtInterpolator*>(other);
  if (m_usFlags != interpolator->m_usFlags) return false;
  if ((m_pkLookAt == nullptr) != (interpolator->m_pkLookAt == nullptr)) return false;
  if (m_pkLookAt != nullptr && !m_pkLookAt->IsEqualTo(interpolator->m_pkLookAt)) return false;
  for (std::uint32_t i = 0; i < SUB_COUNT; ++i) {
    const NiInterpolator* a = m_aspInterpolators[i];
    const NiInterpolator* b = interpolator->m_aspInterpolators[i];
    if ((a == nullptr) != (b == nullptr)) return false;
    if (a != nullptr && !a->IsEqualTo(b)) return false;
  }
  return true;
}

void NiLookAtInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiLookAtInterpolator"));
  strings->Add(NiDebugPointer("m_pkLookAt", m_pkLookAt));
  m_kTransform.AddDebugStrings(strings);
  for (const NiInterpolatorPtr& sub : m_aspInterpolators) {
    if (sub != nullptr) sub->AddDebugStrings(strings);
  }
}
