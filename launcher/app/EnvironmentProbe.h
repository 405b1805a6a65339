#pragma once
// What the environment checks before play need of the computer: processor
// and Windows facts, the graphics adapter as Direct3D 9 reports it, file
// versions, the shell, starting and waiting for an installer and a few file
// operations. The Windows program has the real one; tests use a fake.
#include <cstdint>
#include <string>
#include <string_view>

#include "launcher/app/DirectXProbe.h"

struct SystemFacts {
  std::uint32_t processors = 1;
  std::uint32_t osMajor = 0;
  std::uint32_t osMinor = 0;
  std::uint32_t osPlatform = 0;  // 2 = the NT platform
  // The first digit 1 to 9 of the service-pack text; 0 when none.
  std::uint32_t servicePack = 0;
  std::u16string processorName;
  // The Windows version's name for messages.
  std::u16string osName;
};

struct GraphicsFacts {
  std::u16string description;
  // The low 32 bits of the driver version as Direct3D reports it.
  std::uint32_t driverVersionLow = 0;
  // Vertex and pixel shaders both of version 2.0 or higher.
  bool shaders20 = false;
};

class EnvironmentProbe : public DirectXProbe {
 public:
  static constexpr std::uint32_t kNtPlatform = 2;

  virtual SystemFacts ReadSystemFacts() const = 0;
  // False when no adapter could be read.
  virtual bool ReadGraphicsFacts(GraphicsFacts& facts) const = 0;
  // Opens a document or web address with the shell's default action.
  virtual void OpenAddress(std::u16string_view address) = 0;
  // The next message box of this thread gets these labels on its Yes, No and
  // Cancel buttons.
  virtual void RelabelNextMessageBox(std::u16string_view yes, std::u16string_view no,
                                     std::u16string_view cancel) = 0;
  // Starts the command line (inherited handles, shown normally), waits 1000
  // ms and then until it ends; its exit code, or -1 when it cannot start.
  virtual std::int32_t RunAndWait(std::u16string_view commandLine) = 0;
  virtual bool FileExists(std::u16string_view path) const = 0;
  // 0 when the file was deleted, else the system's error code.
  virtual std::uint32_t RemoveFile(std::u16string_view path) = 0;
  // Deletes the folder's content and the folder.
  virtual void RemoveFolderTree(std::u16string_view path) = 0;
  // The system's temporary folder, for computers without drive C:.
  virtual std::u16string TemporaryFolder() const = 0;
  virtual void Sleep(std::uint32_t ms) = 0;
};
