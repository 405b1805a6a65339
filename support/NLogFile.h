#pragma once
// The launcher's log-file base for its UTF-16 logs.
#include "support/NLogFileW.h"

class NLogFile : public NLogFileW {};
