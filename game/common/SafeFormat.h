#pragma once
// The checked formatter of data-file templates lives in support, where the
// launcher shares it.
#include "support/SafeFormat.h"
