// The registry on POSIX: a store kept in one text file. Every operation reads
// the file whole; a change writes a new file beside it and renames it over
// the old one, so a crash leaves either the old or the new store. The threads
// of this process are serialised by a mutex and processes by an exclusive
// lock on "<store>.lock".
//
// The file holds one section per key and one line per value:
//
//   [HKCU "Software\\Sorvik\\VerimondeENG"]
//   "PATH" = sz "C:\\Games\\Verimonde\\"
//   "VERSION" = dword 812
//
// Strings are UTF-8 in double quotes; \\, \", \n, \r, \t and \uXXXX (control
// characters and unpaired surrogates) are the escapes. Lines that cannot be
// read are skipped, so one damaged line costs only itself. Key and value
// names compare without regard to case, as on Windows.
#include "platform/Registry.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/posix/CaseFold.h"

namespace platform {

namespace {

struct StoredValue {
  std::u16string name;
  bool isDword = false;
  std::u16string text;
  std::uint32_t number = 0;
};

struct StoredKey {
  RegistryRoot root = RegistryRoot::CurrentUser;
  std::u16string path;
  std::vector<StoredValue> values;
};

using Store = std::vector<StoredKey>;

std::mutex g_storeLock;
std::string g_storeFile;  // empty: the default file

std::string DefaultStoreFile() {
  if (const char* env = std::getenv("VM_REGISTRY_FILE"); env != nullptr && env[0] != '\0') {
    return env;
  }
  std::string home;
  if (const char* env = std::getenv("HOME"); env != nullptr && env[0] != '\0') {
    home = env;
  } else if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
    home = user->pw_dir;
  } else {
    home = TempDirectory();
  }
  return home + "/.verimonde/registry.txt";
}

// Drops empty components: a doubled, leading or trailing backslash counts for
// nothing.
std::u16string NormalizeKeyPath(std::u16string_view path) {
  std::u16string out;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(u'\\', start);
    if (end == std::u16string_view::npos) end = path.size();
    if (end > start) {
      if (!out.empty()) out.push_back(u'\\');
      out.append(path.substr(start, end - start));
    }
    start = end + 1;
  }
  return out;
}

const char* RootName(RegistryRoot root) { return root == RegistryRoot::LocalMachine ? "HKLM" : "HKCU"; }

// ---- writing -------------------------------------------------------------

void AppendQuoted(std::string& out, std::u16string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  out.push_back('"');
  std::size_t plainStart = 0;
  auto flush = [&](std::size_t end) { out += Utf16ToUtf8(text.substr(plainStart, end - plainStart)); };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    const bool paired = high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    if (paired) {
      ++i;  // the pair stays in the plain run
      continue;
    }
    const bool lone = c >= 0xD800 && c <= 0xDFFF;
    const char* escape = nullptr;
    switch (c) {
      case u'\\':
        escape = "\\\\";
        break;
      case u'"':
        escape = "\\\"";
        break;
      case u'\n':
        escape = "\\n";
        break;
      case u'\r':
        escape = "\\r";
        break;
      case u'\t':
        escape = "\\t";
        break;
      default:
        break;
    }
    if (escape == nullptr && !lone && c >= 0x20 && c != 0x7F) continue;
    flush(i);
    if (escape != nullptr) {
      out += escape;
    } else {
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(c >> shift) & 0xF]);
    }
    plainStart = i + 1;
  }
  flush(text.size());
  out.push_back('"');
}

std::string FormatStore(const Store& store) {
  std::string out =
      "# Verimonde registry store: one [root \"key\"] section per key, one \"name\" = type value\n"
      "# line per value. Strings are UTF-8; \\\\ \\\" \\n \\r \\t \\uXXXX are escapes.\n";
  for (const StoredKey& key : store) {
    out += "\n[";
    out += RootName(key.root);
    out += ' ';
    AppendQuoted(out, key.path);
    out += "]\n";
    for (const StoredValue& value : key.values) {
      AppendQuoted(out, value.name);
      if (value.isDword) {
        out += " = dword " + std::to_string(value.number) + "\n";
      } else {
        out += " = sz ";
        AppendQuoted(out, value.text);
        out += "\n";
      }
    }
  }
  return out;
}

// ---- reading -------------------------------------------------------------

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsWordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

class LineReader {
 public:
  explicit LineReader(std::string_view line) : line_(line) {}

  void SkipBlanks() {
    while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t')) ++pos_;
  }
  bool AtEnd() {
    SkipBlanks();
    return pos_ == line_.size();
  }
  bool Take(char c) {
    SkipBlanks();
    if (pos_ < line_.size() && line_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  std::string_view Word() {
    SkipBlanks();
    const std::size_t start = pos_;
    while (pos_ < line_.size() && IsWordCharacter(line_[pos_])) ++pos_;
    return line_.substr(start, pos_ - start);
  }
  std::optional<std::u16string> Quoted() {
    if (!Take('"')) return std::nullopt;
    std::u16string out;
    std::size_t plainStart = pos_;
    auto flush = [&](std::size_t end) { out += Utf8ToUtf16(line_.substr(plainStart, end - plainStart)); };
    while (pos_ < line_.size()) {
      const char c = line_[pos_];
      if (c == '"') {
        flush(pos_);
        ++pos_;
        return out;
      }
      if (c != '\\') {
        ++pos_;
        continue;
      }
      flush(pos_);
      if (pos_ + 1 >= line_.size()) return std::nullopt;
      const char kind = line_[pos_ + 1];
      pos_ += 2;
      switch (kind) {
        case '\\':
          out.push_back(u'\\');
          break;
        case '"':
          out.push_back(u'"');
          break;
        case 'n':
          out.push_back(u'\n');
          break;
        case 'r':
          out.push_back(u'\r');
          break;
        case 't':
          out.push_back(u'\t');
          break;
        case 'u': {
          if (pos_ + 4 > line_.size()) return std::nullopt;
          char16_t unit = 0;
          for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(line_[pos_ + i]);
            if (digit < 0) return std::nullopt;
            unit = static_cast<char16_t>((unit << 4) | digit);
          }
          pos_ += 4;
          out.push_back(unit);
          break;
        }
        default:
          return std::nullopt;
      }
      plainStart = pos_;
    }
    return std::nullopt;  // no closing quote
  }

 private:
  std::string_view line_;
  std::size_t pos_ = 0;
};

std::optional<std::uint32_t> ParseNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > 0xFFFFFFFFu) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

StoredKey* FindKey(Store& store, RegistryRoot root, std::u16string_view path) {
  for (StoredKey& key : store) {
    if (key.root == root && EqualNoCase(key.path, path)) return &key;
  }
  return nullptr;
}

StoredValue* FindValue(StoredKey& key, std::u16string_view name) {
  for (StoredValue& value : key.values) {
    if (EqualNoCase(value.name, name)) return &value;
  }
  return nullptr;
}

void PutValue(StoredKey& key, StoredValue value) {
  if (StoredValue* existing = FindValue(key, value.name)) {
    *existing = std::move(value);
  } else {
    key.values.push_back(std::move(value));
  }
}

Store ParseStore(std::string_view text) {
  Store store;
  std::optional<std::size_t> current;  // index of the section being read
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    LineReader reader(line);
    if (reader.AtEnd() || reader.Take('#')) continue;
    if (reader.Take('[')) {
      const std::string_view root = reader.Word();
      const auto path = reader.Quoted();
      current.reset();
      if ((root != "HKCU" && root != "HKLM") || !path || !reader.Take(']') || !reader.AtEnd()) {
        continue;  // a damaged header: its values are skipped too
      }
      const RegistryRoot which = root == "HKLM" ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser;
      const std::u16string normal = NormalizeKeyPath(*path);
      if (FindKey(store, which, normal) == nullptr) store.push_back(StoredKey{which, normal, {}});
      for (std::size_t i = 0; i < store.size(); ++i) {
        if (store[i].root == which && EqualNoCase(store[i].path, normal)) current = i;
      }
      continue;
    }
    if (!current) continue;
    StoredValue value;
    const auto name = reader.Quoted();
    if (!name || !reader.Take('=')) continue;
    value.name = *name;
    const std::string_view type = reader.Word();
    if (type == "sz") {
      const auto text16 = reader.Quoted();
      if (!text16 || !reader.AtEnd()) continue;
      value.text = *text16;
    } else if (type == "dword") {
      const auto number = ParseNumber(reader.Word());
      if (!number || !reader.AtEnd()) continue;
      value.isDword = true;
      value.number = *number;
    } else {
      continue;
    }
    PutValue(store[*current], std::move(value));
  }
  return store;
}

// ---- the file ------------------------------------------------------------

// Holds the process-wide mutex and the store's file lock while the store is
// read and, for a change, written back.
class StoreSession {
 public:
  StoreSession() : guard_(g_storeLock) {
    file_ = g_storeFile.empty() ? DefaultStoreFile() : g_storeFile;
    const std::size_t slash = file_.find_last_of('/');
    if (slash != std::string::npos && slash > 0) MakeDirectories(file_.substr(0, slash));
    const std::string lockName = file_ + ".lock";
    lockFd_ = open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0) return;
    int result;
    do {
      result = flock(lockFd_, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
      close(lockFd_);
      lockFd_ = -1;
    }
  }

  ~StoreSession() {
    if (lockFd_ >= 0) {
      flock(lockFd_, LOCK_UN);
      close(lockFd_);
    }
  }

  StoreSession(const StoreSession&) = delete;
  StoreSession& operator=(const StoreSession&) = delete;

  // False when the store exists but cannot be read: a change must then not
  // replace it.
  bool Load(Store& store) {
    if (lockFd_ < 0) return false;
    const int fd = open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      if (errno != ENOENT) return false;
      store.clear();
      return true;
    }
    std::string text;
    char buffer[16 * 1024];
    bool ok = true;
    for (;;) {
      const ssize_t got = read(fd, buffer, sizeof(buffer));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) ok = false;
      if (got <= 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    if (!ok) return false;
    store = ParseStore(text);
    return true;
  }

  bool Save(const Store& store) {
    if (lockFd_ < 0) return false;
    const std::string text = FormatStore(store);
    const std::string temp = file_ + ".new";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < text.size()) {
      const ssize_t put = write(fd, text.data() + done, text.size() - done);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        ok = false;
      } else {
        done += static_cast<std::size_t>(put);
      }
    }
    if (ok && fsync(fd) != 0) ok = false;
    if (close(fd) != 0) ok = false;
    if (ok && rename(temp.c_str(), file_.c_str()) != 0) ok = false;
    if (!ok) unlink(temp.c_str());
    return ok;
  }

 private:
  std::lock_guard<std::mutex> guard_;
  std::string file_;
  int lockFd_ = -1;
};

class PosixRegistryKey final : public RegistryKey {
 public:
  PosixRegistryKey(RegistryRoot root, std::u16string path) : root_(root), path_(std::move(path)) {}

  bool GetString(std::u16string_view name, std::u16string& value) const override {
    const StoredValue* found = nullptr;
    StoreSession session;
    Store store;
    if (!session.Load(store)) return false;
    if (StoredKey* key = FindKey(store, root_, path_)) found = FindValue(*key, name);
    if (found == nullptr || found->isDword) return false;
    // As Windows reads a string value: up to its first nul.
    value = found->text.substr(0, found->text.find(u'\0'));
    return true;
  }

  bool SetString(std::u16string_view name, std::u16string_view value) override {
    StoredValue stored;
    stored.name = std::u16string(name);
    stored.text = std::u16string(value);
    return Put(std::move(stored));
  }

  bool GetDword(std::u16string_view name, std::uint32_t& value) const override {
    const StoredValue* found = nullptr;
    StoreSession session;
    Store store;
    if (!session.Load(store)) return false;
    if (StoredKey* key = FindKey(store, root_, path_)) found = FindValue(*key, name);
    if (found == nullptr || !found->isDword) return false;
    value = found->number;
    return true;
  }

  bool SetDword(std::u16string_view name, std::uint32_t value) override {
    StoredValue stored;
    stored.name = std::u16string(name);
    stored.isDword = true;
    stored.number = value;
    return Put(std::move(stored));
  }

  bool DeleteValue(std::u16string_view name) override {
    StoreSession session;
    Store store;
    if (!session.Load(store)) return false;
    StoredKey* key = FindKey(store, root_, path_);
    if (key == nullptr) return false;
    for (auto it = key->values.begin(); it != key->values.end(); ++it) {
      if (EqualNoCase(it->name, name)) {
        key->values.erase(it);
        return session.Save(store);
      }
    }
    return false;
  }

 private:
  // A key deleted while this object was open takes no more values, as on
  // Windows.
  bool Put(StoredValue value) {
    StoreSession session;
    Store store;
    if (!session.Load(store)) return false;
    StoredKey* key = FindKey(store, root_, path_);
    if (key == nullptr && path_.empty()) {  // the root key always exists
      store.push_back(StoredKey{root_, path_, {}});
      key = &store.back();
    }
    if (key == nullptr) return false;
    PutValue(*key, std::move(value));
    return session.Save(store);
  }

  RegistryRoot root_;
  std::u16string path_;
};

}  // namespace

std::unique_ptr<RegistryKey> RegistryKey::Open(RegistryRoot root, std::u16string_view path, bool create) {
  const std::u16string normal = NormalizeKeyPath(path);
  StoreSession session;
  Store store;
  if (!session.Load(store)) return nullptr;
  if (!normal.empty() && FindKey(store, root, normal) == nullptr) {
    if (!create) return nullptr;
    // Like RegCreateKeyEx, make every missing key on the way.
    std::size_t end = 0;
    while (end != std::u16string::npos) {
      end = normal.find(u'\\', end + 1);
      const std::u16string prefix = normal.substr(0, end);
      if (FindKey(store, root, prefix) == nullptr) store.push_back(StoredKey{root, prefix, {}});
    }
    if (!session.Save(store)) return nullptr;
  }
  return std::make_unique<PosixRegistryKey>(root, normal);
}

bool DeleteRegistryKey(RegistryRoot root, std::u16string_view path) {
  const std::u16string normal = NormalizeKeyPath(path);
  if (normal.empty()) return false;  // the root itself cannot go
  StoreSession session;
  Store store;
  if (!session.Load(store)) return false;
  const std::u16string upper = UpperCased(normal);
  const std::size_t before = store.size();
  std::erase_if(store, [&](const StoredKey& key) {
    if (key.root != root) return false;
    const std::u16string candidate = UpperCased(key.path);
    return candidate == upper ||
           (candidate.size() > upper.size() && candidate.compare(0, upper.size(), upper) == 0 &&
            candidate[upper.size()] == u'\\');
  });
  if (store.size() == before) return false;
  return session.Save(store);
}

void SetRegistryFile(std::string_view path) {
  std::lock_guard<std::mutex> guard(g_storeLock);
  g_storeFile = std::string(path);
}

}  // namespace platform
