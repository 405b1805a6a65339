#include "game/char/cltCharClient.h"
