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

namespace {

// Calls `visit` with each process's id and program name until it answers
// false; false when /proc cannot be read.
template <typename Visit>
bool ForEachProcess(Visit visit) {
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
    if (!name.empty() && !visit(static_cast<std::uint32_t>(std::stoul(id)), Utf8ToUtf16(name))) break;
  }
  closedir(proc);
  return true;
}

char16_t Fold(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

}  // namespace

bool RunningProcessNames(std::vector<std::u16string>& names) {
  names.clear();
  return ForEachProcess([&names](std::uint32_t, std::u16string name) {
    names.push_back(std::move(name));
    return true;
  });
}

std::uint32_t ActivateRunningProcess(std::u16string_view prefix) {
  if (prefix.empty()) return 0;
  std::uint32_t found = 0;
  ForEachProcess([&](std::uint32_t id, const std::u16string& name) {
    if (name.size() < prefix.size()) return true;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      if (Fold(name[i]) != Fold(prefix[i])) return true;
    }
    found = id;
    return false;
  });
  return found;
}

}  // namespace platform
