#include "engine/animation/NiMultiTargetTransformController.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiNode.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiMultiTargetTransformController, NiInterpController);

namespace {

constexpr std::uint32_t kLastListedVersion = NiObjectStream::MakeVersion(20, 5, 0, 0);

void RemoveFrom(NiAVObject* object) {
  if (object == nullptr) return;
  bool removed = false;
  NiTimeController* controller = object->GetControllers();
  while (controller != nullptr) {
    NiTimeController* next = controller->GetNext();
    if (NiDynamicCast<NiMultiTargetTransformController>(controller) != nullptr) {
      object->RemoveController(controller);
      removed = true;
    }
    controller = next;
  }
  if (removed) {
    bool selectiveUpdate = false;
    bool rigid = false;
    object->SetSelectiveUpdateFlags(selectiveUpdate, true, rigid);
  }
  if (auto* node = NiDynamicCast<NiNode>(object)) {
    for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) RemoveFrom(node->GetAt(i));
  }
}

}  // namespace

NiObject* NiMultiTargetTransformController::CreateObject(const char**, std::uint32_t) {
  return new NiMultiTargetTransformController;
}

bool NiMultiTargetTransformController::TargetIsRequiredType() const {
  return NiDynamicCast<NiAVObject>(m_pkTarget) != nullptr;
}

NiObject* NiMultiTargetTransformController::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiMultiTargetTransformController;
  CopyMembers(copy, context);
  return copy;
}

void NiMultiTargetTransformController::LoadBinary(NiObjectStream& stream) {
  NiInterpController::LoadBinary(stream);
  if (stream.GetFileVersion() > kLastListedVersion) return;
  std::uint16_t count = 0;
  stream.ReadValue(count);
  if (!stream.CheckCount(count, 4)) return;
  for (std::uint16_t i = 0; i < count && !stream.IsInvalid(); ++i) stream.ReadAndResolveLink();
}

void NiMultiTargetTransformController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiInterpController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiMultiTargetTransformController"));
}

void NiMultiTargetTransformController::RemoveAfterLoad(NiObjectStream& stream,
                                                       const NiObjectStream::TopLevelArray& topObjects) {
  if (stream.GetFileVersion() > kLastListedVersion) return;
  for (std::uint32_t i = 0; i < topObjects.GetSize(); ++i)
    RemoveFrom(NiDynamicCast<NiAVObject>(topObjects.GetAt(i)));
}
