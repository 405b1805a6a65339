#pragma once
// File work the client's start-up does on its own installation: the lists
// of files and folders that a patch retires, and the hand-over of the
// maker's other launcher. Every path comes from a data file and is taken
// only when it names something inside the installation folder (the current
// directory): relative, without a drive, a root or a ".." step.
#include <string>
#include <string_view>

// True when `path` (backslashes or slashes) names a file or folder below
// the current directory: not empty, not absolute, no drive or stream
// colon, no ".." component (nor one of dots and blanks alone), and not the
// current directory itself.
bool IsInstallationPath(std::u16string_view path);

// Removes a folder with its whole content: read-only files are made
// writable and deleted, sub-folders whose names do not begin with '.' are
// removed the same way, then the folder itself. False for a drive or file
// system root (nothing is touched) and when the folder cannot be removed;
// true for a folder that cannot be listed (nothing there to remove).
bool DeleteFolderTree(std::string_view folder);

// Processes one delete list (an .ndt table of rows (action, path)): action
// 1 deletes the file, action 2 the folder with its content; other actions
// and paths outside the installation are passed over (a refused path
// leaves a line on the debugger output). A missing list is
// skipped. Returns the number of rows whose path was refused.
int ApplyDeleteList(std::string_view listPath);

// "BrumelRun1.exe" in the current directory replaces "BrumelRun.exe"; it is
// removed only once the replacement holds its content. Nothing happens
// when it is absent; failures leave both files as they are.
void ReplaceOtherLauncher();
