#pragma once
// The environment probe of the Windows program: processor, Windows version,
// the default adapter through Direct3D 9, the shell, the installer's process
// and file operations, and the relabelling of message-box buttons.
#include "launcher/app/EnvironmentProbe.h"
#include "launcher/win32/Win32DirectXProbe.h"

class Win32EnvironmentProbe : public EnvironmentProbe {
 public:
  bool SystemDirectory(std::u16string& folder) const override { return dx_.SystemDirectory(folder); }
  bool FileFixedVersion(std::u16string_view path, std::uint32_t& low, std::uint32_t& high) const override {
    return dx_.FileFixedVersion(path, low, high);
  }
  bool QueryDxDiagVersion(std::uint32_t& major, std::uint32_t& minor, char16_t& letter) const override {
    return dx_.QueryDxDiagVersion(major, minor, letter);
  }
  SystemFacts ReadSystemFacts() const override;
  bool ReadGraphicsFacts(GraphicsFacts& facts) const override;
  void OpenAddress(std::u16string_view address) override;
  void RelabelNextMessageBox(std::u16string_view yes, std::u16string_view no,
                             std::u16string_view cancel) override;
  std::int32_t RunAndWait(std::u16string_view commandLine) override;
  bool FileExists(std::u16string_view path) const override;
  std::uint32_t RemoveFile(std::u16string_view path) override;
  void RemoveFolderTree(std::u16string_view path) override;
  std::u16string TemporaryFolder() const override;
  void Sleep(std::uint32_t ms) override;

 private:
  Win32DirectXProbe dx_;
};
