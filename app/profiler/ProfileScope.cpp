#include "app/profiler/ProfileScope.h"

#include "app/profiler/Profiler.h"

ProfileScope::ProfileScope(ProfileLabel& label) { ProfileScopeEnter(*this, label); }

ProfileScope::~ProfileScope() { ProfileScopeLeave(*this); }
