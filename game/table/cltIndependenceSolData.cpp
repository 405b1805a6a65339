#include "game/table/cltIndependenceSolData.h"

cltIndependenceSolData::cltIndependenceSolData() = default;

cltIndependenceSolData::~cltIndependenceSolData() = default;
