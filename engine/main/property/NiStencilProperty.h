#pragma once
// Stencil testing of the objects below it (type code 7): test on (bit 0),
// the actions on test failure, on depth failure and on passing (bits 1-3,
// 4-6, 7-9), the faces drawn (bits 10-11) and the test function (bits
// 12-15) in one flags word, then the reference and the mask.
#include <cstdint>

#include "engine/main/property/NiProperty.h"

class NiStencilProperty : public NiProperty {
  NiDeclareType

      public :
      // Note the order: the ends are those of the alpha test swapped.
      enum TestFunc : std::uint16_t {
        TEST_NEVER,
        TEST_LESS,
        TEST_EQUAL,
        TEST_LESSEQUAL,
        TEST_GREATER,
        TEST_NOTEQUAL,
        TEST_GREATEREQUAL,
        TEST_ALWAYS,
        TEST_MAX,
      };
  enum Action : std::uint16_t {
    ACTION_KEEP,
    ACTION_ZERO,
    ACTION_REPLACE,
    ACTION_INCREMENT,
    ACTION_DECREMENT,
    ACTION_INVERT,
    ACTION_MAX,
  };
  enum DrawMode : std::uint16_t { DRAW_CCW_OR_BOTH, DRAW_CCW, DRAW_CW, DRAW_BOTH, DRAW_MAX };

  static constexpr std::uint16_t kDefaultFlags = 0x4180;

  NiStencilProperty();

  bool GetStencilOn() const { return (m_usFlags & ENABLE_MASK) != 0; }
  void SetStencilOn(bool on) { SetBit(on, ENABLE_MASK); }
  TestFunc GetStencilFunction() const { return static_cast<TestFunc>(Field(FUNC_MASK, FUNC_POS)); }
  void SetStencilFunction(TestFunc function) { SetField(function, FUNC_MASK, FUNC_POS); }
  Action GetStencilFailAction() const { return static_cast<Action>(Field(FAIL_MASK, FAIL_POS)); }
  void SetStencilFailAction(Action action) { SetField(action, FAIL_MASK, FAIL_POS); }
  Action GetStencilPassZFailAction() const { return static_cast<Action>(Field(ZFAIL_MASK, ZFAIL_POS)); }
  void SetStencilPassZFailAction(Action action) { SetField(action, ZFAIL_MASK, ZFAIL_POS); }
  Action GetStencilPassAction() const { return static_cast<Action>(Field(PASS_MASK, PASS_POS)); }
  void SetStencilPassAction(Action action) { SetField(action, PASS_MASK, PASS_POS); }
  DrawMode GetDrawMode() const { return static_cast<DrawMode>(Field(DRAW_MASK, DRAW_POS)); }
  void SetDrawMode(DrawMode mode) { SetField(mode, DRAW_MASK, DRAW_POS); }
  std::uint32_t GetStencilReference() const { return m_uiRef; }
  void SetStencilReference(std::uint32_t reference) { m_uiRef = reference; }
  std::uint32_t GetStencilMask() const { return m_uiMask; }
  void SetStencilMask(std::uint32_t mask) { m_uiMask = mask; }
  std::uint16_t GetFlags() const { return m_usFlags; }

  std::int32_t Type() const override { return STENCIL; }
  NiObject* CreateCopy(NiCloneContext& context) override;
  // Files older than 20.1.0.2 hold one value per field (29 bytes), later
  // ones the flags word (10 bytes); values outside their enumerations fail
  // the load.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
  static NiStencilProperty* GetDefault() { return ms_spDefault; }
  static void StartUp();
  static void ShutDown();

 private:
  enum : std::uint16_t {
    ENABLE_MASK = 0x0001,
    FAIL_MASK = 0x000E,
    FAIL_POS = 1,
    ZFAIL_MASK = 0x0070,
    ZFAIL_POS = 4,
    PASS_MASK = 0x0380,
    PASS_POS = 7,
    DRAW_MASK = 0x0C00,
    DRAW_POS = 10,
    FUNC_MASK = 0xF000,
    FUNC_POS = 12,
  };
  std::uint16_t Field(std::uint16_t mask, std::uint16_t shift) const {
    return static_cast<std::uint16_t>((m_usFlags & mask) >> shift);
  }
  void SetField(std::uint32_t value, std::uint16_t mask, std::uint16_t shift) {
    m_usFlags = static_cast<std::uint16_t>((m_usFlags & ~mask) |
                                           ((static_cast<std::uint16_t>(value) << shift) & mask));
  }
  void SetBit(bool on, std::uint16_t mask) {
    m_usFlags = static_cast<std::uint16_t>(on ? (m_usFlags | mask) : (m_usFlags & ~mask));
  }
  bool FieldsInRange() const;

  std::uint16_t m_usFlags = 0;
  std::uint32_t m_uiRef = 0;
  std::uint32_t m_uiMask = 0xFFFFFFFF;

  static NiPointer<NiStencilProperty> ms_spDefault;
};

using NiStencilPropertyPtr = NiPointer<NiStencilProperty>;
