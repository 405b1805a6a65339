#include "engine/system/NiDebugStringList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/system/NiMemObject.h"

namespace enginetest {
namespace {

std::string Take(char* text) {
  std::string result = text != nullptr ? text : "<null>";
  NiRawFree(text);
  return result;
}

TEST(DebugStrings, BuildersFormatLabelAndValue) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  const Case cases[] = {
      {Take(NiDebugHeader("NiNode")), "--- NiNode ---"},
      {Take(NiDebugBool("m_bFlag", true)), "m_bFlag = true"},
      {Take(NiDebugBool("m_bFlag", false)), "m_bFlag = false"},
      {Take(NiDebugChar("c", 'Q')), "c = Q"},
      {Take(NiDebugByte("b", 255)), "b = 255"},
      {Take(NiDebugShort("s", -32768)), "s = -32768"},
      {Take(NiDebugUShort("u", 65535)), "u = 65535"},
      {Take(NiDebugInt("i", INT32_MIN)), "i = -2147483648"},
      {Take(NiDebugUInt("u", 4294967295u)), "u = 4294967295"},
      {Take(NiDebugFloat("f", 0.1f)), "f = 0.1"},
      {Take(NiDebugFloat("f", -1.17549435e-38f)), "f = -1.17549e-38"},
      {Take(NiDebugText("name", "Scene Root")), "name = Scene Root"},
      {Take(NiDebugText("name", nullptr)), "name = NULL"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(DebugStrings, PointersFitInEitherProgram) {
  const void* address = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(-1));
  char expected[64];
  std::snprintf(expected, sizeof(expected), "this = %p", address);
  EXPECT_EQ(Take(NiDebugPointer("this", address)), expected);
}

TEST(DebugStrings, EnumerationsNameTheirValuesOrSayUnknown) {
  const char* names[] = {"ALPHA", "BETA_LONGER", nullptr};
  EXPECT_EQ(Take(NiDebugEnum("mode", 1, names, 3)), "mode = BETA_LONGER");
  EXPECT_EQ(Take(NiDebugEnum("mode", 2, names, 3)), "mode = UNKNOWN!!!");
  EXPECT_EQ(Take(NiDebugEnum("mode", 9, names, 3)), "mode = UNKNOWN!!!");
}

TEST(DebugStrings, TheListOwnsWhatItIsGiven) {
  NiDebugStringList list;
  list.Add(NiDebugHeader("A"));
  list.Add(nullptr);
  list.Add(NiDebugInt("x", 1));
  EXPECT_EQ(list.GetSize(), 2u);
  EXPECT_STREQ(list.GetAt(1), "x = 1");
  EXPECT_EQ(list.GetAt(2), nullptr);
  list.RemoveAll();
  EXPECT_EQ(list.GetSize(), 0u);
}

}  // namespace
}  // namespace enginetest
