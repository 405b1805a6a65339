#include "game/indun/cltIndunManagerCommon.h"

cltIndunManagerCommon::cltIndunManagerCommon() = default;

cltIndunManagerCommon::~cltIndunManagerCommon() = default;
