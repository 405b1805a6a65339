#include "client/common/cltDevToolValues.h"

cltDevToolValues::cltDevToolValues() = default;

cltDevToolValues::~cltDevToolValues() = default;
