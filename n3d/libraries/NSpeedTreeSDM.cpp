#include "n3d/libraries/NSpeedTreeSDM.h"

#include "platform/vegetation/VegetationKit.h"

NiImplementSDM(NSpeedTree, "NiMain")

    void NSpeedTreeSDM::SetUp() {
  platform::vegetation::OpenKit();
}

void NSpeedTreeSDM::TearDown() { platform::vegetation::CloseKit(); }
