#include "engine/main/shader/NiShaderTimeController.h"

NiImplementType(NiShaderTimeController, NiTimeController);

NiShaderTimeController::NiShaderTimeController() {
  m_fLoKeyTime = -3.4028235e38f;
  m_fHiKeyTime = 3.4028235e38f;
}
