#include "game/map/cltAStar.h"

cltAStar::cltAStar() = default;

cltAStar::~cltAStar() = default;
