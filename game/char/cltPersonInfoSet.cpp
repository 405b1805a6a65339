#include "game/char/cltPersonInfoSet.h"

cltPersonInfoSet::cltPersonInfoSet() = default;

cltPersonInfoSet::~cltPersonInfoSet() = default;
