#include "engine/core/NiProperty.h"

#include "engine/core/NiTimeController.h"

NiImplementType(NiProperty, NiObjectNET);

void NiProperty::Update(float time) {
  for (NiTimeController* controller = GetControllers(); controller != nullptr;
       controller = controller->GetNext()) {
    controller->Update(time);
  }
}
