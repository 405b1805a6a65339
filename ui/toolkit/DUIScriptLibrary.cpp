#include "ui/toolkit/DUIScriptLibrary.h"

namespace {

DUIResult FallbackDigits(DUIScriptControl*) { return kDUI_E_NOTIMPL; }
DUIResult FallbackAnalyse(void*, const char16_t*, int, int, const DUIScriptControl*, void**) {
  return kDUI_E_NOTIMPL;
}
DUIResult FallbackCPtoX(void*, int, bool, int*) { return kDUI_E_NOTIMPL; }
DUIResult FallbackFree(void**) { return kDUI_E_NOTIMPL; }
const std::uint8_t* FallbackLogAttr(void*) { return nullptr; }
const int* FallbackOutChars(void*) { return nullptr; }

void* NoDeviceContext(void*) { return nullptr; }

}  // namespace

void* (*g_DUIFontDeviceContext)(void* deviceFont) = NoDeviceContext;

DUIScriptFunctions DUIScriptFallbacks() {
  return {FallbackDigits, FallbackAnalyse, FallbackCPtoX, FallbackFree, FallbackLogAttr, FallbackOutChars};
}

DUIScriptFunctions& DUIScript() {
  static DUIScriptFunctions functions = DUIScriptFallbacks();
  return functions;
}
