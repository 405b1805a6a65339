#pragma once
// A server return code and its three parameters (16 bytes, four i32).
#include <cstdint>

struct cltServerRtnVal {
  std::int32_t siReturnValue = 0;
  std::int32_t siPara1 = 0;
  std::int32_t siPara2 = 0;
  std::int32_t siPara3 = 0;

  void SetInt4(std::int32_t code, std::int32_t p1, std::int32_t p2, std::int32_t p3) {
    siReturnValue = code;
    siPara1 = p1;
    siPara2 = p2;
    siPara3 = p3;
  }
};
