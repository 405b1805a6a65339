#include "support/profiler/ProfileScope.h"

#include "support/profiler/Profiler.h"

ProfileScope::ProfileScope(ProfileLabel& label) { ProfileScopeEnter(*this, label); }

ProfileScope::~ProfileScope() { ProfileScopeLeave(*this); }
