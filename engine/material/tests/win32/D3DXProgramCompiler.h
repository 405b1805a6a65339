#pragma once
// Compiles a program text with D3DX 9 (d3dx9_39) for a shader target, as
// the Direct3D 9 renderer's program cache does.
#include <string>

namespace materialtest {

struct D3DXCompileResult {
  bool compiled = false;
  std::string errors;
};

D3DXCompileResult CompileWithD3DX(const std::string& text, const char* entry, const char* target);

}  // namespace materialtest
