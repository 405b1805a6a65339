#include "launcher/config/LauncherOptions.h"

void LauncherOptions::SetDefaults() {
  AddOption("msgbox_winupdate:", 1, kNoValue, kNoValue);
  AddOption("msgbox_amdcpu:", 1, kNoValue, kNoValue);
  AddOption("patch_connection_log:", 0, kNoValue, kNoValue);
  AddOption("patch_limit_size_mb:", 1024, kNoValue, kNoValue);
  AddOption("patch_limit_list_count:", 100, kNoValue, kNoValue);
  AddOption("test_env_not_enough_freespace:", 0, kNoValue, kNoValue);
  AddOption("test_env_need_windows_update:", 0, kNoValue, kNoValue);
  AddOption("test_env_need_amdcpudriver_update:", 0, kNoValue, kNoValue);
  AddOption("log_gamestart_parameter:", 0, kNoValue, kNoValue);
}
