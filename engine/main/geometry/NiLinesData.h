#pragma once
// Legacy line data: one connection flag per vertex after the vertices; the
// renderer joins the vertices the flags say are connected.
#include <cstdint>

#include "engine/main/geometry/NiGeometryData.h"

class NiLinesData : public NiGeometryData {
  NiDeclareType

      public : NiLinesData() = default;
  ~NiLinesData() override;

  // One flag per vertex (null: none).
  const std::uint8_t* GetFlags() const { return m_pucFlags; }
  // Copies one flag per vertex of the current vertex count (null: none);
  // false when the copy cannot be had.
  bool SetFlags(const std::uint8_t* flags);

  // Refused above the count the flags were made for while they exist.
  void SetVertexCount(std::uint16_t count) override;

  // The base data, then vertex-count flag bytes.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 private:
  std::uint8_t* m_pucFlags = nullptr;
  std::uint16_t m_usFlagCount = 0;
};

using NiLinesDataPtr = NiPointer<NiLinesData>;
