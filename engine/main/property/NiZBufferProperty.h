#pragma once
// The depth buffer use of the objects below it (type code 11): depth test
// on (bit 0), depth write on (bit 1) and the depth test function (bits 2-5,
// the test enumeration of NiAlphaProperty).
#include <cstdint>

#include "engine/main/property/NiProperty.h"

class NiZBufferProperty : public NiProperty {
  NiDeclareType

      public : enum TestFunction : std::uint16_t {
        TEST_ALWAYS,
        TEST_LESS,
        TEST_EQUAL,
        TEST_LESSEQUAL,
        TEST_GREATER,
        TEST_NOTEQUAL,
        TEST_GREATEREQUAL,
        TEST_NEVER,
        TEST_MAX_MODES,
      };

  static constexpr std::uint16_t kDefaultFlags = 0x000F;

  NiZBufferProperty();

  bool GetZBufferTest() const { return (m_usFlags & TEST_MASK) != 0; }
  void SetZBufferTest(bool on) { SetBit(on, TEST_MASK); }
  bool GetZBufferWrite() const { return (m_usFlags & WRITE_MASK) != 0; }
  void SetZBufferWrite(bool on) { SetBit(on, WRITE_MASK); }
  TestFunction GetTestFunction() const {
    return static_cast<TestFunction>((m_usFlags & FUNC_MASK) >> FUNC_POS);
  }
  void SetTestFunction(TestFunction function) {
    m_usFlags = static_cast<std::uint16_t>((m_usFlags & ~FUNC_MASK) |
                                           ((static_cast<std::uint16_t>(function) << FUNC_POS) & FUNC_MASK));
  }
  std::uint16_t GetFlags() const { return m_usFlags; }

  std::int32_t Type() const override { return ZBUFFER; }
  NiObject* CreateCopy(NiCloneContext& context) override;
  // The flags word; files older than 20.1.0.2 follow it with the test
  // function as a 32-bit value. A function outside the enumeration fails
  // the load.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
  static NiZBufferProperty* GetDefault() { return ms_spDefault; }
  static void StartUp();
  static void ShutDown();

 private:
  enum : std::uint16_t { TEST_MASK = 0x0001, WRITE_MASK = 0x0002, FUNC_MASK = 0x003C, FUNC_POS = 2 };
  void SetBit(bool on, std::uint16_t mask) {
    m_usFlags = static_cast<std::uint16_t>(on ? (m_usFlags | mask) : (m_usFlags & ~mask));
  }

  std::uint16_t m_usFlags = 0;

  static NiPointer<NiZBufferProperty> ms_spDefault;
};

using NiZBufferPropertyPtr = NiPointer<NiZBufferProperty>;
