#include "engine/system/NiRefObject.h"

constinit std::atomic<std::int32_t> NiRefObject::ms_iObjects{0};
