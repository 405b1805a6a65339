#include "engine/material/tests/win32/D3DXProgramCompiler.h"

#include <windows.h>

#include <d3dx9.h>

namespace materialtest {

D3DXCompileResult CompileWithD3DX(const std::string& text, const char* entry, const char* target) {
  D3DXCompileResult result;
  LPD3DXBUFFER code = nullptr;
  LPD3DXBUFFER errors = nullptr;
  const D3DXMACRO defines[] = {{"DIRECT3D", "1"}, {nullptr, nullptr}};
  const HRESULT hr = D3DXCompileShader(text.c_str(), static_cast<UINT>(text.size()), defines, nullptr, entry,
                                       target, 0, &code, &errors, nullptr);
  if (errors != nullptr) {
    result.errors.assign(static_cast<const char*>(errors->GetBufferPointer()), errors->GetBufferSize());
    errors->Release();
  }
  // Some compilers report a failure in the messages only.
  result.compiled = SUCCEEDED(hr) && code != nullptr && code->GetBufferSize() > 0 &&
                    result.errors.find("error X") == std::string::npos &&
                    result.errors.find(": E5") == std::string::npos;
  if (code != nullptr) code->Release();
  return result;
}

}  // namespace materialtest
