#pragma once
// The render click that draws one face of a shadow map: a state word (bit
// 0x10 asks for the face to be rendered again), the word that is cleared
// when the map goes back to its pool, and the view it draws through.
#include <cstdint>

#include "engine/main/render/NiRenderView.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiShadowRenderClick : public NiRefObject {
 public:
  static constexpr std::uint32_t FORCE_RENDER = 0x10;

  NiShadowRenderClick() = default;
  ~NiShadowRenderClick() override = default;

  std::uint32_t GetState() const { return m_uiState; }
  void SetState(std::uint32_t state) { m_uiState = state; }
  bool GetForceRender() const { return (m_uiState & FORCE_RENDER) != 0; }
  void SetForceRender() { m_uiState |= FORCE_RENDER; }
  std::uint32_t GetReleaseWord() const { return m_uiReleaseWord; }
  void SetReleaseWord(std::uint32_t value) { m_uiReleaseWord = value; }
  NiRenderView* GetRenderView() const { return m_spRenderView; }
  void SetRenderView(NiRenderView* view) { m_spRenderView = view; }

 private:
  std::uint32_t m_uiState = 0;
  std::uint32_t m_uiReleaseWord = 0;
  NiRenderViewPtr m_spRenderView;
};

using NiShadowRenderClickPtr = NiPointer<NiShadowRenderClick>;
