#include "engine/main/property/NiProperty.h"

#include "engine/main/scene/NiTimeController.h"

NiImplementType(NiProperty, NiObjectNET);

void NiProperty::Update(float time) {
  for (NiTimeController* controller = GetControllers(); controller != nullptr;
       controller = controller->GetNext()) {
    controller->Update(time);
  }
}
