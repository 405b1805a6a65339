#pragma once
// The launcher's log-file base for its UTF-16 logs.
#include "launcher/patch/NLogFileW.h"

class NLogFile : public NLogFileW {};
