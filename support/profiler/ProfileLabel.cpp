#include "support/profiler/ProfileLabel.h"

#include "support/profiler/Profiler.h"

ProfileLabel::ProfileLabel(const char* text) { ProfileLabelInit(*this, text); }
