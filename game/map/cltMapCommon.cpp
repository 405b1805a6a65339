#include "game/map/cltMapCommon.h"
