#pragma once
// Engine paths: 8-bit Windows-style texts of at most 260 characters, which
// use backslashes once standardised.
#include <cstdint>

inline constexpr std::uint32_t NI_MAX_PATH = 260;

// A path split into its parts. The sub-directory is an extra folder level
// placed between the directory and the file name when the parts are joined.
struct NiPathParts {
  char m_acDir[256] = {};
  char m_acDrive[3] = {};
  char m_acExt[256] = {};
  char m_acFname[256] = {};
  char m_acSubDir[256] = {};
};

// Drive (with its colon), directory (with its separators), file name and
// extension (with its dot); the sub-directory becomes empty. Parts longer
// than their buffers are cut.
void NiSplitPath(NiPathParts& parts, const char* path);
// Drive, directory, sub-directory, file name and extension, with a
// backslash after a directory that does not end in one and a dot before an
// extension that lacks one. False, writing nothing, when `size` cannot hold
// the result and its terminator.
bool NiJoinPath(const NiPathParts& parts, char* out, std::uint32_t size);

// In place: slashes become backslashes and a backslash right after another
// one is dropped from position 2 on (a leading pair survives). True when
// anything changed.
bool NiStandardizePath(char* path);
// False for a path that begins with a separator or with a drive letter and
// a colon; true otherwise, and for texts shorter than 2 characters.
bool NiIsRelativePath(const char* path);
// The part of a path after its root: a server name and its backslash, a
// leading backslash, or a drive with its colon (and one backslash).
const char* NiSkipPathRoot(const char* path);
char* NiSkipPathRoot(char* path);
// In place: every "\.\" becomes "\".
void NiRemoveDotSegments(char* path);
// In place: standardises and folds "folder\.." away after the root.
void NiRemoveDotDots(char* path);

// `base` (the current directory when null or empty), a backslash and
// `relative`, with dot-dots folded. The length, or 0 with an empty output
// when it does not fit or the current directory cannot be read.
std::uint32_t NiMakeAbsolutePath(char* out, std::uint32_t size, const char* relative, const char* base);
// The same in place; the path becomes empty (0) when the result does not
// fit.
std::uint32_t NiMakeAbsolutePathInPlace(char* path, std::uint32_t size, const char* base);
std::uint32_t NiMakeAbsoluteFromCurrentDir(char* path, std::uint32_t size);
