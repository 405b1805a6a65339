#pragma once
// A buffered file stream, the engine's default file object. Paths may hold
// environment references (%NAME%), which are expanded when the file opens.
#include <cstdint>

#include "engine/system/NiByteStream.h"
#include "platform/FileSystem.h"

class NiFileStream : public NiByteStream {
 public:
  enum OpenMode : std::uint32_t { READ_ONLY = 0, WRITE_ONLY = 1, APPEND_ONLY = 2 };
  static constexpr std::uint32_t kDefaultBufferSize = 32768;
  static constexpr std::uint32_t kMaxPath = 260;

  // Mode 0 reads, 1 writes (truncating), any other value appends. A buffer
  // size of 0 makes the stream unbuffered.
  NiFileStream(const char* path, std::uint32_t mode, std::uint32_t bufferSize = kDefaultBufferSize);
  ~NiFileStream() override;

  bool IsGood() const override { return m_bGood; }
  void Seek(std::int32_t offset) override { Seek(offset, 1); }
  // Origins: 0 the start, 1 the current position, 2 the end.
  virtual void Seek(std::int32_t offset, int origin);
  virtual std::uint32_t GetFileSize();

  std::uint32_t GetMode() const { return m_uiMode; }
  // The path after environment references were expanded.
  const char* GetExpandedPath() const { return m_acPath; }

  // Copies `path` into `out` (kMaxPath characters with the terminator),
  // replacing each %NAME% whose variable exists by its value.
  static void ExpandEnvironment(const char* path, char* out);

 protected:
  std::uint32_t ReadBytes(void* destination, std::uint32_t bytes) override;
  std::uint32_t WriteBytes(const void* source, std::uint32_t bytes) override;

 private:
  bool Flush();

  std::uint32_t m_uiBufferSize;
  std::uint32_t m_uiBufferPos = 0;
  std::uint32_t m_uiBufferFill = 0;
  char* m_pcBuffer = nullptr;
  platform::File m_kFile;
  std::uint32_t m_uiMode;
  bool m_bGood = false;
  char m_acPath[kMaxPath] = {};
};
