#pragma once
// Alpha blending and alpha testing of the objects below it (type code 0).
// Its settings are bit fields of one 16-bit flags word: blending on (bit 0),
// source and destination blend factors (bits 1-4, 5-8), testing on (bit 9),
// test function (bits 10-12) and the no-sorter switch (bit 13); the test
// reference is a byte after the word.
#include <cstdint>

#include "engine/main/property/NiProperty.h"

class NiAlphaProperty : public NiProperty {
  NiDeclareType

      public : enum AlphaFunction : std::uint16_t {
        ALPHA_ONE,
        ALPHA_ZERO,
        ALPHA_SRCCOLOR,
        ALPHA_INVSRCCOLOR,
        ALPHA_DESTCOLOR,
        ALPHA_INVDESTCOLOR,
        ALPHA_SRCALPHA,
        ALPHA_INVSRCALPHA,
        ALPHA_DESTALPHA,
        ALPHA_INVDESTALPHA,
        ALPHA_SRCALPHASAT,
        ALPHA_MAX_MODES,
      };
  // Shared with the depth test of NiZBufferProperty.
  enum TestFunction : std::uint16_t {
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

  static constexpr std::uint16_t kDefaultFlags = 0x00EC;

  NiAlphaProperty();

  bool GetAlphaBlending() const { return (m_usFlags & BLEND_MASK) != 0; }
  void SetAlphaBlending(bool on) { SetBit(on, BLEND_MASK); }
  AlphaFunction GetSrcBlendMode() const {
    return static_cast<AlphaFunction>((m_usFlags & SRC_MASK) >> SRC_POS);
  }
  void SetSrcBlendMode(AlphaFunction mode) { SetField(mode, SRC_MASK, SRC_POS); }
  AlphaFunction GetDestBlendMode() const {
    return static_cast<AlphaFunction>((m_usFlags & DEST_MASK) >> DEST_POS);
  }
  void SetDestBlendMode(AlphaFunction mode) { SetField(mode, DEST_MASK, DEST_POS); }
  bool GetAlphaTesting() const { return (m_usFlags & TEST_ENABLE_MASK) != 0; }
  void SetAlphaTesting(bool on) { SetBit(on, TEST_ENABLE_MASK); }
  TestFunction GetTestMode() const {
    return static_cast<TestFunction>((m_usFlags & TEST_FUNC_MASK) >> TEST_FUNC_POS);
  }
  void SetTestMode(TestFunction mode) { SetField(mode, TEST_FUNC_MASK, TEST_FUNC_POS); }
  bool GetNoSorter() const { return (m_usFlags & NO_SORTER_MASK) != 0; }
  void SetNoSorter(bool on) { SetBit(on, NO_SORTER_MASK); }
  std::uint8_t GetTestRef() const { return m_ucTestRef; }
  void SetTestRef(std::uint8_t reference) { m_ucTestRef = reference; }
  std::uint16_t GetFlags() const { return m_usFlags; }

  std::int32_t Type() const override { return ALPHA; }
  NiObject* CreateCopy(NiCloneContext& context) override;
  // The flags word and the test reference; blend factors outside the
  // enumeration fail the load.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
  // The process-wide default instance (from the main library's start-up).
  static NiAlphaProperty* GetDefault() { return ms_spDefault; }
  static void StartUp();
  static void ShutDown();

 private:
  enum : std::uint16_t {
    BLEND_MASK = 0x0001,
    SRC_MASK = 0x001E,
    SRC_POS = 1,
    DEST_MASK = 0x01E0,
    DEST_POS = 5,
    TEST_ENABLE_MASK = 0x0200,
    TEST_FUNC_MASK = 0x1C00,
    TEST_FUNC_POS = 10,
    NO_SORTER_MASK = 0x2000,
  };
  void SetField(std::uint32_t value, std::uint16_t mask, std::uint16_t shift) {
    m_usFlags = static_cast<std::uint16_t>((m_usFlags & ~mask) |
                                           ((static_cast<std::uint16_t>(value) << shift) & mask));
  }
  void SetBit(bool on, std::uint16_t mask) {
    m_usFlags = static_cast<std::uint16_t>(on ? (m_usFlags | mask) : (m_usFlags & ~mask));
  }

  std::uint16_t m_usFlags = 0;
  std::uint8_t m_ucTestRef = 0;

  static NiPointer<NiAlphaProperty> ms_spDefault;
};

using NiAlphaPropertyPtr = NiPointer<NiAlphaProperty>;
