#include "mailer/LocalHostName.h"

#include <winsock2.h>

std::string LocalHostName() {
  // Needs the socket library started, which the mailer does before it connects.
  char name[256] = {};
  if (gethostname(name, sizeof(name) - 1) != 0) return {};
  return name;
}
