#pragma once
// The contract of the image-file readers: one reader per file family, asked
// by the image converter whether it accepts a file extension, then given an
// open byte stream to read the header or the pixels from. Every reader keeps
// the values of the last header it read and serialises whole calls with its
// own recursive lock, so one reader may serve several threads.
#include <cstdint>

#include "engine/main/texture/NiPixelFormat.h"
#include "engine/system/NiMemObject.h"
#include "platform/Sync.h"

class NiByteStream;
class NiPixelData;

class ImageFileReader : public NiMemObject {
 public:
  ImageFileReader() = default;
  virtual ~ImageFileReader() = default;
  ImageFileReader(const ImageFileReader&) = delete;
  ImageFileReader& operator=(const ImageFileReader&) = delete;

  // The extension with its full stop (".tga").
  virtual bool AcceptsExtension(const char* extension) = 0;
  // The image's pixels: `existing` when its size and format fit (it is then
  // filled and returned), else a new object with no uses yet. Null for a
  // refused file; a new object made for it is destroyed then.
  virtual NiPixelData* ReadImagePixels(NiByteStream& stream, NiPixelData* existing) = 0;
  // Reads and checks the header; false for a refused file.
  virtual bool ReadImageHeader(NiByteStream& stream, std::uint32_t& width, std::uint32_t& height,
                               NiPixelFormat& format, bool& mipmap, std::uint32_t& faces) = 0;

 protected:
  // Holds the reader's lock for a scope.
  class Guard {
   public:
    explicit Guard(ImageFileReader& reader) : m_kLock(reader.m_kLock) { m_kLock.Enter(); }
    ~Guard() { m_kLock.Leave(); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    platform::CriticalSection& m_kLock;
  };

  // Destroys a pixel-data object made for a refused file (never the
  // caller's `existing` one) and returns null.
  static NiPixelData* Discard(NiPixelData* made, NiPixelData* existing);
  // Case-insensitive comparison of two extensions.
  static bool ExtensionIs(const char* extension, const char* wanted);
  // Exactly `bytes` bytes in components of `size` bytes; false on a short read.
  static bool ReadExact(NiByteStream& stream, void* destination, std::uint32_t bytes, std::uint32_t size = 1);
  // Moves forward by reading and dropping `bytes` bytes, so the move is
  // bounded by the data there is; false when the data ends first.
  static bool Skip(NiByteStream& stream, std::uint64_t bytes);
  // Moves the stream back to its first byte.
  static void Rewind(NiByteStream& stream);
  // Reads a block of `bytes` bytes into a new raw block (NiRawFree). The
  // buffer grows with the data actually read, so a file that claims more
  // than it holds fails before much memory is taken. Null on a short read,
  // when the size passes `limit` or when memory runs out.
  static std::uint8_t* ReadBlock(NiByteStream& stream, std::uint64_t bytes, std::uint64_t limit);

 private:
  platform::CriticalSection m_kLock;
};
