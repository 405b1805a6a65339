#pragma once
// The DirectX probe of the Windows program: the system folder, version
// resources of files and the DirectX diagnostic provider (COM).
#include <cstdint>
#include <string>
#include <string_view>

#include "launcher/app/DirectXProbe.h"

// Results of `GetFileFixedVersion`.
enum class FileVersionResult { kOk, kInvalidArgument, kOutOfMemory, kFailed };

// The fixed file version of the file's version resource, as its least and
// most significant halves.
FileVersionResult GetFileFixedVersion(std::uint32_t* low, std::uint32_t* high, const wchar_t* path);

class Win32DirectXProbe : public DirectXProbe {
 public:
  bool SystemDirectory(std::u16string& folder) const override;
  bool FileFixedVersion(std::u16string_view path, std::uint32_t& low, std::uint32_t& high) const override;
  bool QueryDxDiagVersion(std::uint32_t& major, std::uint32_t& minor, char16_t& letter) const override;
};
