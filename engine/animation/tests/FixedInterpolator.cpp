#include "InterpTestSupport.h"

NiImplementNamedType(interptest::FixedInterpolator, "FixedInterpolator", NiInterpolator);
