#include "engine/system/NiFileStream.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/system/NiMemObject.h"

void NiFileStream::ExpandEnvironment(const char* path, char* out) {
  constexpr std::size_t kMaxName = 127;
  std::size_t length = 0;
  const std::size_t limit = kMaxPath - 1;
  if (path != nullptr) {
    for (std::size_t i = 0; path[i] != '\0' && length < limit;) {
      if (path[i] == '%') {
        const char* close = nullptr;
        for (std::size_t j = 1; j <= kMaxName + 1 && path[i + j] != '\0'; ++j) {
          if (path[i + j] == '%') {
            close = &path[i + j];
            break;
          }
        }
        if (close != nullptr) {
          std::string name(&path[i + 1], close);
          const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
          if (value != nullptr) {
            for (; *value != '\0' && length < limit; ++value) out[length++] = *value;
            i = static_cast<std::size_t>(close - path) + 1;
            continue;
          }
        }
      }
      out[length++] = path[i++];
    }
  }
  out[length] = '\0';
}

NiFileStream::NiFileStream(const char* path, std::uint32_t mode, std::uint32_t bufferSize)
    : m_uiBufferSize(bufferSize), m_uiMode(mode) {
  ExpandEnvironment(path, m_acPath);
  const platform::OpenMode openMode = mode == READ_ONLY    ? platform::OpenMode::Read
                                      : mode == WRITE_ONLY ? platform::OpenMode::Write
                                                           : platform::OpenMode::Append;
  m_bGood = m_acPath[0] != '\0' && m_kFile.Open(m_acPath, openMode);
  if (m_bGood && m_uiBufferSize > 0) {
    m_pcBuffer = static_cast<char*>(NiRawAlloc(m_uiBufferSize));
  }
  // Without a buffer (none asked for, or none to be had) every transfer goes
  // straight to the file.
  if (m_pcBuffer == nullptr) m_uiBufferSize = 0;
}

NiFileStream::~NiFileStream() {
  if (m_bGood && m_kFile.IsOpen()) Flush();
  m_kFile.Close();
  NiRawFree(m_pcBuffer);
}

bool NiFileStream::Flush() {
  if (m_uiMode != READ_ONLY) {
    if (m_uiBufferPos > 0) {
      const std::int64_t written = m_kFile.Write(m_pcBuffer, m_uiBufferPos);
      if (written != static_cast<std::int64_t>(m_uiBufferPos)) {
        m_bGood = false;
        m_uiBufferPos = 0;
        return false;
      }
    }
  } else {
    m_uiBufferFill = 0;
  }
  m_uiBufferPos = 0;
  return true;
}

std::uint32_t NiFileStream::ReadBytes(void* destination, std::uint32_t bytes) {
  if (!m_bGood || m_uiMode != READ_ONLY) return 0;
  auto* out = static_cast<char*>(destination);
  std::uint32_t total = 0;
  const std::uint32_t buffered = m_uiBufferFill - m_uiBufferPos;
  if (buffered < bytes) {
    if (buffered > 0) {
      std::memcpy(out, m_pcBuffer + m_uiBufferPos, buffered);
      out += buffered;
      total = buffered;
      bytes -= buffered;
    }
    Flush();
    if (bytes > m_uiBufferSize) {
      const std::int64_t read = m_kFile.Read(out, bytes);
      return total + (read > 0 ? static_cast<std::uint32_t>(read) : 0);
    }
    const std::int64_t read = m_kFile.Read(m_pcBuffer, m_uiBufferSize);
    m_uiBufferFill = read > 0 ? static_cast<std::uint32_t>(read) : 0;
    if (bytes > m_uiBufferFill) bytes = m_uiBufferFill;
  }
  std::memcpy(out, m_pcBuffer + m_uiBufferPos, bytes);
  m_uiBufferPos += bytes;
  return total + bytes;
}

std::uint32_t NiFileStream::WriteBytes(const void* source, std::uint32_t bytes) {
  if (!m_bGood || m_uiMode == READ_ONLY) return 0;
  auto* in = static_cast<const char*>(source);
  std::uint32_t total = 0;
  const std::uint32_t room = m_uiBufferSize - m_uiBufferPos;
  if (room < bytes) {
    if (room > 0) {
      std::memcpy(m_pcBuffer + m_uiBufferPos, in, room);
      m_uiBufferPos += room;
      in += room;
      total = room;
      bytes -= room;
    }
    if (!Flush()) return 0;
    if (bytes >= m_uiBufferSize) {
      const std::int64_t written = m_kFile.Write(in, bytes);
      if (written != static_cast<std::int64_t>(bytes)) m_bGood = false;
      return total + (written > 0 ? static_cast<std::uint32_t>(written) : 0);
    }
  }
  std::memcpy(m_pcBuffer + m_uiBufferPos, in, bytes);
  m_uiBufferPos += bytes;
  return total + bytes;
}

void NiFileStream::Seek(std::int32_t offset, int origin) {
  if (!m_bGood) return;
  if (origin == 1 && m_uiMode == READ_ONLY) {
    const std::int64_t target = static_cast<std::int64_t>(m_uiBufferPos) + offset;
    if (target >= 0 && target < static_cast<std::int64_t>(m_uiBufferFill)) {
      m_uiBufferPos = static_cast<std::uint32_t>(target);
      m_uiPosition += static_cast<std::uint32_t>(offset);
      return;
    }
  }
  std::int64_t fileOffset = offset;
  // The file stands at the end of the buffered data, not at the position.
  if (origin == 1 && m_uiMode == READ_ONLY) fileOffset -= m_uiBufferFill - m_uiBufferPos;
  if (!Flush()) return;
  const platform::SeekOrigin from = origin == 0   ? platform::SeekOrigin::Begin
                                    : origin == 2 ? platform::SeekOrigin::End
                                                  : platform::SeekOrigin::Current;
  m_bGood = m_kFile.Seek(fileOffset, from);
  if (m_bGood) m_uiPosition = static_cast<std::uint32_t>(m_kFile.Tell());
}

std::uint32_t NiFileStream::GetFileSize() {
  if (!m_kFile.IsOpen()) return 0;
  const std::int64_t size = m_kFile.Size();
  return size > 0 ? static_cast<std::uint32_t>(size) : 0;
}
