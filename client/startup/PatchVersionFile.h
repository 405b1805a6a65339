#pragma once
// The installation's version file "PatchInfo\\Patch.dat": key=value lines
// for the keys "filename", "path" and "version". The launcher writes it;
// the client reads it at start-up and lowers the version to the installed
// data's when the file claims more.
#include <cstdint>
#include <string>
#include <string_view>

class PatchVersionFile {
 public:
  // Reads the file as text. Lines that begin with '/', a blank, a TAB, CR
  // or LF are skipped; any other line must begin with the first two
  // characters of one of the keys (without regard to case) and gives it the
  // text after '='. A line that names no key, or a version that is not a
  // non-zero number, ends the reading (the values read so far stay). When
  // the file could be opened, "path" becomes `currentDirectory` followed by
  // a backslash. False when the file cannot be opened.
  bool Read(std::string_view path, std::string_view currentDirectory);
  // The same for the file's bytes already in memory.
  void ReadText(std::string_view text, std::string_view currentDirectory);

  // Sets the version and its decimal text.
  void SetVersion(std::int32_t version);

  // Writes "key=value" lines for filename, path and version, in that order,
  // followed by the file's other lines as they were read (the launcher
  // keeps its own settings in the same file).
  bool Write(std::string_view path) const;

  std::int32_t Version() const { return version_; }
  const std::string& VersionText() const { return versionText_; }
  // Text of the system code page, as in the file.
  const std::string& FileName() const { return fileName_; }
  // UTF-8 (the current directory as the platform gives it).
  const std::string& Path() const { return path_; }

 private:
  bool TakeLine(std::string_view line);

  std::int32_t version_ = 0;
  std::string versionText_;
  std::string fileName_;
  std::string path_;
  std::string otherLines_;  // lines of no key of ours, with their line ends
};
