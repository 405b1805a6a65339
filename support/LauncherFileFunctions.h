#pragma once
// File and path functions of the launcher over UTF-16 paths in the Windows
// form (backslash separators). Paths reach the platform as UTF-8.
#include <cstdint>
#include <string>
#include <string_view>

#include "support/NPath.h"

// The platform's form of a UTF-16 path.
std::string NativePathOf(std::u16string_view path);

// Paths built here are cut to 259 characters.
constexpr std::size_t kLauncherPathChars = 259;

// Creates the folder and every missing parent; true when it exists
// afterwards. False for an empty path, and when a parent is a plain file.
bool CreateDirectoryTree(std::u16string_view path);
bool CreateDirectoryTree(std::string_view path);
// The current directory joined with the path, normalised (an absolute path
// keeps its root).
void MakeAbsolutePathA(char (&path)[NPath::kCapacity]);
// True when the file or folder exists; false for an empty path.
bool PathExistsW(std::u16string_view path);

// Every "/" becomes "\", repeated separators collapse, and "." and ".."
// components are resolved (".." never climbs above the path's root).
void NormalizePathW(std::u16string& path);
// base, one backslash, part.
std::u16string CombinePathW(std::u16string_view base, std::u16string_view part);

// The extension from the last "." of the last component, dot included, or
// empty.
std::u16string PathGetExtension(std::u16string_view path);
// Replaces the extension (or appends one) with `extension` (dot included).
void PathRenameExtension(std::u16string& path, std::u16string_view extension);
// The last component.
std::u16string PathGetFileName(std::u16string_view path);
// The path without its last component (and without the separator), or empty.
std::u16string PathRemoveFileName(std::u16string_view path);

// A path from a downloaded file list: relative, inside the folder it is
// joined to. False for an empty path, an absolute path (leading separator),
// any ":" (drive letters, alternate streams), a component made only of dots
// and blanks ("..", "..."), or a control character.
bool IsContainedRelativePath(std::u16string_view path);
// The same for a name in plain ASCII bytes.
bool IsContainedRelativePath(std::string_view asciiPath);

// The folder joined with the name, put in canonical form, still lies below
// the folder: the name has no root and no drive, and no ".." of it climbs
// above the folder.
bool IsPathInsideFolder(std::u16string_view folder, std::u16string_view name);
bool IsPathInsideFolder(std::u16string_view folder, std::string_view asciiName);

// Formats the values (wide printf rules, cut to 259 characters) and appends
// the text to the path as a further component, one backslash between them.
// False, leaving the path unchanged, when the result would exceed 259
// characters.
bool PathAppendFormat(std::u16string& path, const char16_t* format, ...);
// When the path has a last component, replaces it with the formatted text
// (cut to 259 characters); a path without one stays as it is.
void PathReplaceFileNameFormat(std::u16string& path, const char16_t* format, ...);
// Makes the formatted text (cut to 31 characters) the path's extension,
// replacing the old one ("_%04d%02d%02d%s" with 2010, 3, 5, ".txt" turns
// NPatchLog.txt into NPatchLog_20100305.txt).
void PathRenameExtensionFormat(std::u16string& path, const char16_t* format, ...);
// The root of the path: "C:\" for a drive, "\\server\share\" for a
// network share, "\" for a path rooted without a drive; empty for a
// relative path.
std::u16string PathGetRoot(std::u16string_view path);

// Deletes every plain file directly in the folder (sub-folders and their
// content stay; failures are passed over). 0 when the folder yields no
// entries, else 1.
int ClearFolder(std::u16string_view folder);

// Finds the first running program whose executable name begins with `name`
// (without regard to case) and brings its window to the front, restoring it
// when minimised. The program's process id, or 0 when the name is empty or
// no such program runs.
std::uint32_t ActivateRunningProgram(std::u16string_view name);

// Lower-cases A-Z only.
std::u16string AsciiLower(std::u16string_view text);
