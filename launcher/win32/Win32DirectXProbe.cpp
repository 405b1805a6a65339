#include "launcher/win32/Win32DirectXProbe.h"

#include <windows.h>

#include <initguid.h>
#include <oleauto.h>

#include <dxdiag.h>

#include <new>
#include <vector>

FileVersionResult GetFileFixedVersion(std::uint32_t* low, std::uint32_t* high, const wchar_t* path) {
  if (low == nullptr || high == nullptr || path == nullptr) return FileVersionResult::kInvalidArgument;
  DWORD handle = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(path, &handle);
  if (size == 0) return FileVersionResult::kFailed;
  std::vector<unsigned char> data;
  try {
    data.resize(size);
  } catch (const std::bad_alloc&) {
    return FileVersionResult::kOutOfMemory;
  }
  if (!::GetFileVersionInfoW(path, 0, size, data.data())) return FileVersionResult::kFailed;
  VS_FIXEDFILEINFO* info = nullptr;
  UINT length = 0;
  if (!::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &length) || info == nullptr ||
      length < sizeof(VS_FIXEDFILEINFO)) {
    return FileVersionResult::kFailed;
  }
  *high = info->dwFileVersionMS;
  *low = info->dwFileVersionLS;
  return FileVersionResult::kOk;
}

bool Win32DirectXProbe::SystemDirectory(std::u16string& folder) const {
  wchar_t buffer[MAX_PATH] = {};
  const UINT n = ::GetSystemDirectoryW(buffer, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return false;
  folder.assign(reinterpret_cast<const char16_t*>(buffer), n);
  return true;
}

bool Win32DirectXProbe::FileFixedVersion(std::u16string_view path, std::uint32_t& low,
                                         std::uint32_t& high) const {
  const std::wstring wide(path.begin(), path.end());
  return GetFileFixedVersion(&low, &high, wide.c_str()) == FileVersionResult::kOk;
}

namespace {

// Reads an unsigned 32-bit property; false when it is missing or of
// another type.
bool ReadUnsigned(IDxDiagContainer* container, const wchar_t* name, std::uint32_t& out) {
  VARIANT value;
  ::VariantInit(&value);
  bool read = false;
  if (SUCCEEDED(container->GetProp(name, &value)) && value.vt == VT_UI4) {
    out = value.ulVal;
    read = true;
  }
  ::VariantClear(&value);
  return read;
}

bool ReadFirstCharacter(IDxDiagContainer* container, const wchar_t* name, char16_t& out) {
  VARIANT value;
  ::VariantInit(&value);
  bool read = false;
  if (SUCCEEDED(container->GetProp(name, &value)) && value.vt == VT_BSTR && value.bstrVal != nullptr &&
      ::SysStringLen(value.bstrVal) >= 1) {
    out = static_cast<char16_t>(value.bstrVal[0]);
    read = true;
  }
  ::VariantClear(&value);
  return read;
}

}  // namespace

bool Win32DirectXProbe::QueryDxDiagVersion(std::uint32_t& major, std::uint32_t& minor,
                                           char16_t& letter) const {
  const bool comReady = SUCCEEDED(::CoInitialize(nullptr));
  bool gotMajor = false, gotMinor = false, gotLetter = false;
  IDxDiagProvider* provider = nullptr;
  IDxDiagContainer* root = nullptr;
  IDxDiagContainer* system = nullptr;
  if (SUCCEEDED(::CoCreateInstance(CLSID_DxDiagProvider, nullptr, CLSCTX_INPROC_SERVER, IID_IDxDiagProvider,
                                   reinterpret_cast<void**>(&provider))) &&
      provider != nullptr) {
    DXDIAG_INIT_PARAMS params{};
    params.dwSize = sizeof(DXDIAG_INIT_PARAMS);
    params.dwDxDiagHeaderVersion = DXDIAG_DX9_SDK_VERSION;
    params.bAllowWHQLChecks = FALSE;
    params.pReserved = nullptr;
    if (SUCCEEDED(provider->Initialize(&params)) && SUCCEEDED(provider->GetRootContainer(&root)) &&
        root != nullptr && SUCCEEDED(root->GetChildContainer(L"DxDiag_SystemInfo", &system)) &&
        system != nullptr) {
      gotMajor = ReadUnsigned(system, L"dwDirectXVersionMajor", major);
      gotMinor = ReadUnsigned(system, L"dwDirectXVersionMinor", minor);
      gotLetter = ReadFirstCharacter(system, L"szDirectXVersionLetter", letter);
    }
  }
  if (system != nullptr) system->Release();
  if (root != nullptr) root->Release();
  if (provider != nullptr) provider->Release();
  if (comReady) ::CoUninitialize();
  return gotMajor && gotMinor && gotLetter;
}
