// Engine paths and byte streams under arbitrary bytes. Paths come from
// scene files (texture names) and streams read counted texts and lines from
// files, so both must cope with anything: the first byte picks the swap
// mode, the rest is read as a stream and, cut at a zero, used as paths.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/system/NiFileSearchPath.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiMemoryStream.h"
#include "engine/system/NiPath.h"
#include "engine/system/tests/SystemStart.h"

namespace {

void ExercisePath(const std::string& text) {
  char buffer[NI_MAX_PATH];
  const std::size_t length = text.size() < NI_MAX_PATH - 1 ? text.size() : NI_MAX_PATH - 1;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';

  char work[NI_MAX_PATH];
  std::memcpy(work, buffer, length + 1);
  NiStandardizePath(work);
  std::memcpy(work, buffer, length + 1);
  NiRemoveDotDots(work);
  NiIsRelativePath(buffer);
  NiSkipPathRoot(buffer);

  NiPathParts parts;
  NiSplitPath(parts, buffer);
  char joined[NI_MAX_PATH];
  NiJoinPath(parts, joined, sizeof(joined));

  char absolute[NI_MAX_PATH];
  NiMakeAbsolutePath(absolute, sizeof(absolute), buffer, "C:\\game\\data");
  std::memcpy(work, buffer, length + 1);
  NiMakeAbsolutePathInPlace(work, sizeof(work), "D:\\base");

  NiFileSearchPath search;
  search.SetFilePath(buffer);
  search.SetReferencePath(buffer);
  char candidate[NI_MAX_PATH];
  for (int i = 0; i < 8 && search.GetNextSearchPath(candidate, sizeof(candidate)); ++i) {
  }
}

void ExerciseStream(const std::uint8_t* data, std::size_t size, bool swap) {
  NiMemoryStream stream(data, static_cast<std::uint32_t>(size));
  stream.SetEndianSwap(swap);
  char line[64];
  stream.ReadLine(line, sizeof(line));
  NiRawFree(stream.ReadCountedString());
  const std::uint32_t record[] = {2, 1, 4, 8};
  unsigned char bytes[45];
  stream.Read(bytes, sizeof(bytes), record, 4);
  std::uint64_t wide = 0;
  stream.ReadValue(wide);
  stream.Seek(-3);
  NiRawFree(stream.ReadCountedString());

  NiMemoryStream copy;
  copy.SetEndianSwap(swap);
  copy.Write(data, static_cast<std::uint32_t>(size), record, 4);
  copy.WriteCountedString(line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = enginetest::StartSystem();
  if (!started || size == 0) return 0;
  ExerciseStream(data + 1, size - 1, (data[0] & 1) != 0);
  const char* text = reinterpret_cast<const char*>(data + 1);
  std::size_t start = 0;
  for (std::size_t i = 0; i <= size - 1; ++i) {
    if (i == size - 1 || text[i] == '\0') {
      ExercisePath(std::string(text + start, i - start));
      start = i + 1;
    }
  }
  return 0;
}
