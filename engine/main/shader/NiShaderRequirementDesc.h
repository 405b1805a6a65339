#pragma once
// A requirement record that accumulates version ranges (minimum and
// maximum of the values added) and requirement flags. The shader libraries
// that fill it give the ranges, flags and values their meaning.
#include <cstdint>

#include "engine/main/shader/NiShaderDescBase.h"

class NiShaderRequirementDesc : public NiShaderDescBase {
 public:
  NiShaderRequirementDesc() = default;
  ~NiShaderRequirementDesc() override = default;

  virtual std::uint32_t GetMinRange1() const { return m_auiRange[0][0]; }
  virtual std::uint32_t GetMaxRange1() const { return m_auiRange[0][1]; }
  virtual std::uint32_t GetMinRange2() const { return m_auiRange[1][0]; }
  virtual std::uint32_t GetMaxRange2() const { return m_auiRange[1][1]; }
  virtual std::uint32_t GetMinRange3() const { return m_auiRange[2][0]; }
  virtual std::uint32_t GetMaxRange3() const { return m_auiRange[2][1]; }
  virtual std::uint32_t GetMinRange4() const { return m_auiRange[3][0]; }
  virtual std::uint32_t GetMaxRange4() const { return m_auiRange[3][1]; }
  virtual std::uint32_t GetFlags() const { return m_uiFlags; }
  virtual bool HasFlag1() const { return (m_uiFlags & 0x02) != 0; }
  virtual bool HasFlag5() const { return (m_uiFlags & 0x20) != 0; }
  virtual bool HasFlag3() const { return (m_uiFlags & 0x08) != 0; }
  // The range grows to hold the value (the first value sets both ends).
  virtual void AddToRange1(std::uint32_t value) { AddToRange(0, value); }
  virtual void AddToRange2(std::uint32_t value) { AddToRange(1, value); }
  virtual void AddToRange3(std::uint32_t value) { AddToRange(2, value); }
  virtual void AddToRange4(std::uint32_t value) { AddToRange(3, value); }
  virtual void SetFlags(std::uint32_t mask) { m_uiFlags |= mask; }
  virtual void ClearFlags(std::uint32_t mask) { m_uiFlags &= ~mask; }
  virtual void SetFlag1(bool on) { SetBit(on, 0x02); }
  virtual void SetFlag5(bool on) { SetBit(on, 0x20); }
  virtual void SetFlag3(bool on) { SetBit(on, 0x08); }
  virtual void SetValueF(std::uint32_t value) { m_uiValueF = value; }
  virtual void SetValueA(std::uint32_t value) { m_uiValueA = value; }
  virtual void SetValueB(std::uint32_t value) { m_uiValueB = value; }
  virtual void SetValueC(std::uint16_t value) { m_usValueC = value; }
  virtual void SetValueD(std::uint8_t value) { m_ucValueD = value; }
  virtual void SetValueE(std::uint8_t value) { m_ucValueE = value; }

  std::uint32_t GetValueA() const { return m_uiValueA; }
  std::uint32_t GetValueB() const { return m_uiValueB; }
  std::uint16_t GetValueC() const { return m_usValueC; }
  std::uint8_t GetValueD() const { return m_ucValueD; }
  std::uint8_t GetValueE() const { return m_ucValueE; }
  std::uint32_t GetValueF() const { return m_uiValueF; }

 private:
  void AddToRange(int range, std::uint32_t value) {
    if (value < m_auiRange[range][0]) m_auiRange[range][0] = value;
    if (value > m_auiRange[range][1]) m_auiRange[range][1] = value;
  }
  void SetBit(bool on, std::uint32_t mask) { m_uiFlags = on ? (m_uiFlags | mask) : (m_uiFlags & ~mask); }

  // Minimum (all bits set) and maximum (0) of each range.
  std::uint32_t m_auiRange[4][2] = {{0xFFFFFFFFu, 0}, {0xFFFFFFFFu, 0}, {0xFFFFFFFFu, 0}, {0xFFFFFFFFu, 0}};
  std::uint32_t m_uiFlags = 0;
  std::uint32_t m_uiValueA = 0;
  std::uint32_t m_uiValueB = 0;
  std::uint16_t m_usValueC = 0xFFFF;
  std::uint8_t m_ucValueD = 0;
  std::uint8_t m_ucValueE = 0;
  std::uint32_t m_uiValueF = 0;
};
