// The machine description read from the real Windows sources (under Wine
// in the build): the version record, the processor, the memory, the
// process memory functions and the Direct3D 9 adapter.
#include <windows.h>
#include <d3d9.h>

#include <gtest/gtest.h>

#include <string>

#include "app/NSystemInfo.h"

namespace {

// Direct3D 9 loaded at run time, as the renderer does.
class Direct3D {
 public:
  Direct3D() {
    library_ = LoadLibraryW(L"d3d9.dll");
    if (library_ == nullptr) return;
    using Create = IDirect3D9*(WINAPI*)(UINT);
    auto create =
        reinterpret_cast<Create>(reinterpret_cast<void*>(GetProcAddress(library_, "Direct3DCreate9")));
    if (create != nullptr) d3d_ = create(D3D_SDK_VERSION);
  }
  ~Direct3D() {
    if (d3d_ != nullptr) d3d_->Release();
    if (library_ != nullptr) FreeLibrary(library_);
  }
  IDirect3D9* Get() const { return d3d_; }

 private:
  HMODULE library_ = nullptr;
  IDirect3D9* d3d_ = nullptr;
};

std::string Narrow(const char16_t* text) {
  std::string out;
  for (; *text != 0; ++text) out += *text < 128 ? static_cast<char>(*text) : '?';
  return out;
}

}  // namespace

TEST(SystemInformation, DescribesTheMachine) {
  Direct3D d3d;
  ASSERT_NE(d3d.Get(), nullptr) << "Direct3D 9 is not available";
  NSystemInfo info;
  EXPECT_TRUE(info.IsNT());
  info.Collect(d3d.Get());

  EXPECT_GT(info.GetMajorVersion(), 4u);
  EXPECT_FALSE(std::u16string(info.GetOsName()).empty())
      << "version " << info.GetMajorVersion() << "." << info.GetMinorVersion();
  EXPECT_GE(info.GetProcessorCount(), 1u);
  EXPECT_GT(info.GetTotalPhysical(), 0u);
  EXPECT_LE(info.GetAvailablePhysical(), info.GetTotalPhysical());
  EXPECT_LE(info.GetMemoryLoad(), 100u);
  EXPECT_FALSE(std::u16string(info.GetAdapterDescription()).empty());
  EXPECT_GT(info.GetWorkingSetKB(), 0u);
  std::printf("OS \"%s\", CPU \"%s\" (%u MHz, %u), adapter \"%s\" %u.%u.%u.%u, %u MB\n",
              Narrow(info.GetOsName()).c_str(), Narrow(info.GetCpuName()).c_str(), info.GetCpuMHz(),
              info.GetProcessorCount(), Narrow(info.GetAdapterDescription()).c_str(),
              info.GetDriverVersion()[0], info.GetDriverVersion()[1], info.GetDriverVersion()[2],
              info.GetDriverVersion()[3], info.GetMemoryTotalMB());
}

TEST(SystemInformation, WithoutDirect3DTheAdapterStaysEmpty) {
  NSystemInfo info;
  info.Collect(nullptr);
  EXPECT_TRUE(std::u16string(info.GetAdapterDescription()).empty());
  EXPECT_EQ(info.GetDriverVersion()[0], 0);
  EXPECT_FALSE(std::u16string(info.GetOsName()).empty());
}
