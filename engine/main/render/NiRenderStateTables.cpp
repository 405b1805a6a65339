#include "engine/main/render/NiRenderStateTables.h"

std::uint32_t NiRenderStateTables::ms_auiFirst[kEntries] = {};
std::uint32_t NiRenderStateTables::ms_auiSecond[kEntries] = {};
std::uint8_t NiRenderStateTables::ms_aucBytes[kEntries] = {};
std::uint32_t NiRenderStateTables::ms_auiScaled[kEntries] = {};
bool NiRenderStateTables::ms_bReady = false;
const std::uint8_t NiRenderStateTables::ms_ucFirstSwitch = 1;
const std::uint8_t NiRenderStateTables::ms_ucSecondSwitch = 1;
const std::uint8_t NiRenderStateTables::ms_ucThirdSwitch = 1;
const std::uint8_t NiRenderStateTables::ms_ucFourthValue = 0;

void NiRenderStateTables::Initialize() {
  for (std::uint32_t i = 0; i < kEntries; ++i) {
    ms_auiFirst[i] = i;
    ms_auiSecond[i] = i;
    ms_aucBytes[i] = static_cast<std::uint8_t>(i);
    ms_auiScaled[i] = i * 256;
  }
  ms_bReady = true;
}
