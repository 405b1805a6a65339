#include "app/profiler/ProfileLabel.h"

#include "app/profiler/Profiler.h"

ProfileLabel::ProfileLabel(const char* text) { ProfileLabelInit(*this, text); }
