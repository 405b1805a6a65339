#pragma once
// The name of this computer as the system reports it.
#include <string>

// Empty when the system cannot tell.
std::string LocalHostName();
