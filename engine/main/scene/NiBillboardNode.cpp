#include "engine/main/scene/NiBillboardNode.h"

#include <cmath>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBillboardNode, NiNode);

namespace {

const char* const kModeNames[] = {"ALWAYS_FACE_CAMERA", "ROTATE_ABOUT_UP", "RIGID_FACE_CAMERA",
                                  "ALWAYS_FACE_CENTER", "RIGID_FACE_CENTER"};

// Turns `v` about the unit axis `axis` by the angle with cosine `c` and
// sine `s` (Rodrigues' formula).
NiPoint3 RotateAbout(const NiPoint3& v, const NiPoint3& axis, float c, float s) {
  return v * c + axis.Cross(v) * s + axis * ((axis * v) * (1.0f - c));
}

// New world transforms for a subtree below a turned billboard: the world
// data of every object, nodes' children after their node. Controllers and
// bounds are left alone.
void UpdateSubtreeWorldData(NiAVObject* object) {
  object->UpdateWorldData();
  auto* node = NiDynamicCast<NiNode>(object);
  if (node == nullptr) return;
  for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) {
    if (NiAVObject* child = node->GetAt(i)) UpdateSubtreeWorldData(child);
  }
}

}  // namespace

NiObject* NiBillboardNode::CreateObject(const char**, std::uint32_t) { return new NiBillboardNode; }

NiBillboardNode::NiBillboardNode() : NiNode(0) {}

// --- Facing ----------------------------------------------------------------------------

NiMatrix3 NiBillboardNode::ComputeFacing(std::uint16_t mode, const NiMatrix3& rotate,
                                         const NiPoint3& translate, float scale,
                                         const NiMatrix3& cameraRotate, const NiPoint3& cameraPosition) {
  NiMatrix3 facing;  // identity
  NiPoint3 toward = -cameraRotate.GetCol(0);
  NiPoint3 up = cameraRotate.GetCol(1);
  NiPoint3 right = cameraRotate.GetCol(2);
  bool rigid = false;

  switch (mode) {
    case ALWAYS_FACE_CAMERA:
      break;
    case RIGID_FACE_CAMERA:
      rigid = true;
      break;
    case ALWAYS_FACE_CENTER:
    case RIGID_FACE_CENTER: {
      NiPoint3 v = cameraPosition - translate;
      if (v.SqrLength() < 0.001f) return facing;
      v.Unitize();
      const float dot = toward * v;
      if (dot < 0.999999f) {
        // The smallest rotation that takes `toward` onto `v`: about their
        // common perpendicular (any axis across `toward` when they are
        // opposite), through the angle between them.
        NiPoint3 axis = toward.UnitCross(v);
        if (axis == NiPoint3::ZERO) axis = up;
        const float c = dot < -1.0f ? -1.0f : dot;
        const float s = std::sqrt(1.0f - c * c);
        up = RotateAbout(up, axis, c, s);
        right = RotateAbout(right, axis, c, s);
        toward = v;
      }
      rigid = mode == RIGID_FACE_CENTER;
      break;
    }
    case ROTATE_ABOUT_UP: {
      const NiPoint3 w = rotate.TransposeTimes(cameraPosition - translate) / scale;
      const float length = std::sqrt(w.x * w.x + w.z * w.z);
      if (length < 1e-12f) return facing;
      const float x = w.x / length;
      const float z = w.z / length;
      return NiMatrix3(NiPoint3(z, 0.0f, x), NiPoint3(0.0f, 1.0f, 0.0f), NiPoint3(-x, 0.0f, z));
    }
    default:
      return facing;
  }

  // The camera's axes in the node's own frame.
  const NiPoint3 t = rotate.TransposeTimes(toward);
  const NiPoint3 u = rotate.TransposeTimes(up);
  const NiPoint3 r = rotate.TransposeTimes(right);
  if (rigid) return NiMatrix3::FromColumns(r, u, t);
  const float length = std::sqrt(u.y * u.y + r.y * r.y);
  if (length > 1e-6f) {
    // The node's own y axis projected into the plane facing the camera.
    return NiMatrix3::FromColumns((r * u.y - u * r.y) / length, (u * u.y + r * r.y) / length, t);
  }
  return NiMatrix3::FromColumns(-r, -u, t);
}

void NiBillboardNode::RotateToCamera(const NiAVObject& camera) {
  // Drops the turn a previous cull applied.
  m_kWorld = m_pkParent != nullptr ? m_pkParent->GetWorldTransform() * m_kLocal : m_kLocal;
  const NiMatrix3 facing =
      ComputeFacing(GetMode(), m_kWorld.m_Rotate, m_kWorld.m_Translate, m_kWorld.m_fScale,
                    camera.GetWorldRotate(), camera.GetWorldTranslate());
  m_kWorld.m_Rotate = m_kWorld.m_Rotate * facing;
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* child = m_kChildren[i]) UpdateSubtreeWorldData(child);
  }
}

void NiBillboardNode::Cull(NiCullingProcess& culler) {
  if (const NiCamera* camera = culler.GetCamera()) RotateToCamera(*camera);
  NiNode::Cull(culler);
}

// --- Update passes ---------------------------------------------------------------------

void NiBillboardNode::UpdateDownwardPass(NiUpdateProcess& process) {
  NiNode::UpdateDownwardPass(process);
  UpdateWorldBound();
}

void NiBillboardNode::UpdateSelectedDownwardPass(NiUpdateProcess& process) {
  NiNode::UpdateSelectedDownwardPass(process);
  UpdateWorldBound();
}

void NiBillboardNode::UpdateRigidDownwardPass(NiUpdateProcess& process) {
  NiNode::UpdateRigidDownwardPass(process);
  UpdateWorldBound();
}

void NiBillboardNode::UpdateWorldBound() {
  if (GetChildCount() == 0) return;
  const float distance = (m_kWorldBound.m_kCenter - m_kWorld.m_Translate).Length();
  m_kWorldBound.m_kCenter = m_kWorld.m_Translate;
  m_kWorldBound.m_fRadius += distance;
}

// --- Copies and stream -------------------------------------------------------------------

NiObject* NiBillboardNode::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBillboardNode;
  if (copy != nullptr) CopyMembers(copy, context);
  return copy;
}

void NiBillboardNode::CopyMembers(NiBillboardNode* copy, NiCloneContext& context) {
  NiNode::CopyMembers(copy, context);
  copy->m_uBillboardFlags = m_uBillboardFlags;
}

void NiBillboardNode::LoadBinary(NiObjectStream& stream) {
  NiNode::LoadBinary(stream);
  stream.ReadValue(m_uBillboardFlags);
  m_uBillboardFlags = static_cast<std::uint16_t>(m_uBillboardFlags | UPDATED_MASK);
}

void NiBillboardNode::SaveBinary(NiObjectStream& stream) {
  NiNode::SaveBinary(stream);
  stream.WriteValue(m_uBillboardFlags);
}

bool NiBillboardNode::IsEqualTo(const NiObject* other) const {
  if (!NiNode::IsEqualTo(other)) return false;
  const auto* node = NiDynamicCast<NiBillboardNode>(other);
  return node != nullptr && node->GetMode() == GetMode();
}

void NiBillboardNode::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiNode::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBillboardNode"));
  strings->Add(NiDebugEnum("m_eMode", GetMode(), kModeNames,
                           static_cast<std::uint32_t>(sizeof(kModeNames) / sizeof(kModeNames[0]))));
}
