#pragma once
// File and path functions of the launcher over UTF-16 paths in the Windows
// form (backslash separators). Paths reach the platform as UTF-8.
#include <string>
#include <string_view>

// The platform's form of a UTF-16 path.
std::string NativePathOf(std::u16string_view path);

// Creates the folder and every missing parent; true when it exists afterwards.
bool CreateDirectoryTree(std::u16string_view path);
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

// Lower-cases A-Z only.
std::u16string AsciiLower(std::u16string_view text);
