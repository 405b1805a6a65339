#pragma once
// The client's image converter, installed as the engine's current
// converter at engine start-up. It reads image files through the full
// converter's list of readers, each reader that takes the extension tried
// in list order on a freshly opened file, and keeps nothing of its own.
#include "engine/main/texture/NiDevImageConverter.h"

class cltImageConverter : public NiDevImageConverter {
 public:
  cltImageConverter() = default;
  ~cltImageConverter() override = default;
};
