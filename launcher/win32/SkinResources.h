#pragma once
// The launcher's built-in pictures, drawn in code: the check box strip
// (135, four 15 by 15 frames: checked, unchecked, checked and unchecked
// under the mouse), the two bar pictures (133 and 134, 537 by 8) and the
// icons (128 the application, 129 to 131 the tray animation).
#include <windows.h>

namespace skin_resources {
inline constexpr int kInstallBar = 133, kDownloadBar = 134, kCheckStrip = 135;
inline constexpr int kAppIcon = 128, kFirstAnimationIcon = 129, kLastAnimationIcon = 131;
}  // namespace skin_resources

// A new bitmap the caller deletes; null for an unknown id.
HBITMAP LoadSkinBitmap(int id);
// A new 16 by 16 icon the caller destroys; null for an unknown id.
HICON LoadSkinIcon(int id);
