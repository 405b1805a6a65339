#include "mailer/LocalHostName.h"

#include <unistd.h>

std::string LocalHostName() {
  char name[256] = {};
  if (gethostname(name, sizeof(name) - 1) != 0) return {};
  return name;
}
