#include "game/quest/cltMessage.h"

cltMessage::cltMessage() = default;

cltMessage::~cltMessage() = default;
