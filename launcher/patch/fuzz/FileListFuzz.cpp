// Feeds bytes to the patch file-list reader as two lists of different
// versions, then builds the queues and walks them.
#include <cstddef>
#include <cstdint>

#include "launcher/patch/NPatchFileList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  NPatchFileList list;
  const std::size_t half = size / 2;
  list.LoadList(2, data, half);
  list.LoadList(1, data + half, size - half);
  list.extraFlag = size % 2;
  list.versionThreshold = 1;
  list.BuildQueues(u"fuzz-no-such-folder");
  list.CountExtra();
  for (NPatchFileInfo* entry : list.AdmittedToDownload()) list.MarkDownloaded(entry);
  list.FindToInstall(u"ServerIP.ndt");
  list.extraInstallFlag = 1;
  list.BuildQueues(u"fuzz-no-such-folder");
  return 0;
}
