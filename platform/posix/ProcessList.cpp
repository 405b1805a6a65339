// Running processes from /proc: the file name of each process's program.
#include <dirent.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <fstream>
#include <string>

#include "platform/Process.h"
#include "platform/Text.h"

namespace platform {

bool RunningProcessNames(std::vector<std::u16string>& names) {
  names.clear();
  DIR* proc = opendir("/proc");
  if (!proc) return false;
  while (dirent* entry = readdir(proc)) {
    const char* id = entry->d_name;
    bool numeric = *id != 0;
    for (const char* c = id; *c; ++c) numeric = numeric && std::isdigit(static_cast<unsigned char>(*c));
    if (!numeric) continue;
    const std::string base = std::string("/proc/") + id;
    // The program's path names it best; kernel threads and processes of
    // other users may hide it, and then the short command name stands in.
    char target[PATH_MAX];
    const ssize_t n = readlink((base + "/exe").c_str(), target, sizeof(target) - 1);
    std::string name;
    if (n > 0) {
      target[n] = 0;
      name = target;
      const std::string deleted = " (deleted)";
      if (name.size() > deleted.size() &&
          name.compare(name.size() - deleted.size(), deleted.size(), deleted) == 0)
        name.resize(name.size() - deleted.size());
      const std::size_t slash = name.rfind('/');
      if (slash != std::string::npos) name.erase(0, slash + 1);
    } else {
      std::ifstream comm(base + "/comm");
      if (!std::getline(comm, name)) continue;
    }
    if (!name.empty()) names.push_back(Utf8ToUtf16(name));
  }
  closedir(proc);
  return true;
}

}  // namespace platform
