#include "ui/services/CResidentLoginDraw.h"

#include <algorithm>
#include <cstdlib>

#include "support/profiler/ProfileLabel.h"
#include "support/profiler/ProfileScope.h"
#include "ui/services/IScreenOverlayHost.h"

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kShadow = 0xFF808080u;
constexpr std::uint32_t kFormat = 16;
}  // namespace

CResidentLoginDraw::CResidentLoginDraw(IScreenOverlayHost& host) : m_Host(host) {
  m_nTexture = host.LoadTexture(u"NGImg/ResidentLogin.tga");
}

CResidentLoginDraw::~CResidentLoginDraw() = default;

int CResidentLoginDraw::AddMessage(const char16_t* text, std::int32_t personId, std::uint8_t whisperById,
                                   const std::int32_t* key) {
  if (text == nullptr || personId < 1) return -1;
  int slot = -1;
  if (key != nullptr) {
    for (int i = 0; i < kSlots && slot < 0; ++i) {
      const CResidentLoginLine* banner = m_Banners[static_cast<std::size_t>(i)].get();
      if (banner != nullptr && banner->m_nPersonId >= 1 && banner->m_bStarted == 0 && banner->m_nKey == *key)
        slot = i;
    }
  }
  for (int i = 0; i < kSlots && slot < 0; ++i)
    if (m_Banners[static_cast<std::size_t>(i)] == nullptr) slot = i;
  if (slot < 0) return -1;
  const auto index = static_cast<std::size_t>(slot);
  m_StepTimes[index] = m_Host.GetFrameTime();
  if (m_nMarked == slot) m_nMarked = -1;
  auto banner = std::make_unique<CResidentLoginLine>(m_Host);
  banner->m_nTexture = m_nTexture;
  if (!banner->SetText(text)) {
    // A text that cannot be laid out leaves the slot free.
    m_Banners[index].reset();
    return 0;
  }
  const int width = m_Host.GetScreenWidth();
  banner->m_rc = {width, kTop, width + kWidth, kTop + kHeight};
  banner->m_nPersonId = personId;
  banner->m_bWhisperById = whisperById;
  banner->m_bLeaving = 0;
  banner->m_nKey = key != nullptr ? *key : 0;
  m_Banners[index] = std::move(banner);
  m_nCurrent = slot;
  return slot;
}

CResidentLoginLine* CResidentLoginDraw::Shown() const {
  if (m_nCurrent < 0 || m_nCurrent >= kSlots) return nullptr;
  return m_Banners[static_cast<std::size_t>(m_nCurrent)].get();
}

void CResidentLoginDraw::Action() {
  VM_PROFILE_SCOPE("CResidentLoginDraw::Action");
  const std::uint32_t now = m_Host.GetFrameTime();
  if (m_nMarked >= 0 && m_Banners[static_cast<std::size_t>(m_nMarked)] != nullptr) {
    m_nCurrent = m_nMarked;
  } else {
    m_nMarked = -1;
    bool started = false;
    for (const auto& banner : m_Banners)
      started = started || (banner != nullptr && banner->m_nPersonId >= 1 && banner->m_bStarted != 0);
    if (!started) {
      for (int k = 1; k <= kSlots; ++k) {
        const int slot = ((m_nCurrent < 0 ? -1 : m_nCurrent) + k + kSlots) % kSlots;
        CResidentLoginLine* banner = m_Banners[static_cast<std::size_t>(slot)].get();
        if (banner == nullptr) continue;
        m_nMarked = m_nCurrent = slot;
        m_StepTimes[static_cast<std::size_t>(slot)] = now;
        banner->m_bStarted = 1;
        break;
      }
    }
  }
  CResidentLoginLine* banner = Shown();
  if (banner == nullptr) return;
  std::uint32_t& step = m_StepTimes[static_cast<std::size_t>(m_nCurrent)];
  const std::int64_t dt = std::llabs(static_cast<std::int64_t>(now) - static_cast<std::int64_t>(step));
  step = now;
  const int width = m_Host.GetScreenWidth();
  DUIRect rc = banner->m_rc;
  if (banner->m_bLeaving != 0) {
    const int move = static_cast<int>(std::max<std::int64_t>(1, dt * 80 / 1000));
    rc.left += move;
    rc.right += move;
    if (rc.left < 0 || rc.left >= width) {
      m_Banners[static_cast<std::size_t>(m_nCurrent)].reset();
      m_nMarked = -1;
      return;
    }
  } else {
    const int move = static_cast<int>(std::max<std::int64_t>(1, dt * 32 / 1000));
    rc.left -= move;
    rc.right -= move;
    if (width - rc.left > kWidth - 1) banner->m_bLeaving = 1;
  }
  banner->m_rc = rc;
}

void CResidentLoginDraw::Draw() {
  VM_PROFILE_SCOPE("CResidentLoginDraw::Draw");
  CResidentLoginLine* banner = Shown();
  if (banner == nullptr) return;
  const int x0 = banner->m_rc.left;
  const int y0 = banner->m_rc.top;
  if (x0 < 0 || x0 > m_Host.GetScreenWidth() || y0 < 0 || y0 > m_Host.GetScreenHeight()) return;
  m_Host.DrawScreenQuad(m_nTexture, x0, y0, kWidth, kHeight);
  const std::uint32_t now = m_Host.GetFrameTime();
  for (TextLineSegment& segment : banner->Segments()) {
    if (segment.top > kTextBottom) break;
    const int left = x0 + segment.left + kTextLeft;
    const int top = y0 + segment.top + kTextLeft;
    if (segment.emoticon != 0) {
      if (segment.animated != 0 && segment.frame >= 0) {
        const int slot = segment.frame % TextLineSegment::kFrames;
        if (segment.frameStart[slot] == 0) {
          segment.frameStart[slot] = now;
        } else if (now - segment.frameStart[slot] >= segment.frameDuration[slot]) {
          segment.frameStart[slot] = 0;
          segment.frame = static_cast<std::int16_t>(slot == TextLineSegment::kFrames - 1
                                                        ? segment.frame - (TextLineSegment::kFrames - 1)
                                                        : segment.frame + 1);
        }
      }
      m_Host.DrawEmoticon(
          segment.sheet, segment.frame,
          {left, top, left + CResidentLoginLine::kEmoticonWidth, y0 + segment.bottom + kTextLeft});
      continue;
    }
    if (segment.length <= 0) continue;
    m_Host.DrawText(0, banner->GetText() + segment.start, segment.length,
                    {left, top, x0 + segment.right + kTextLeft, y0 + segment.bottom + kTextLeft}, kFormat,
                    kWhite, kShadow);
  }
}

bool CResidentLoginDraw::HitTest(std::int16_t x, std::int16_t y) const {
  const CResidentLoginLine* banner = Shown();
  if (banner == nullptr) return false;
  return banner->m_rc.left <= x && x <= banner->m_rc.right && banner->m_rc.top <= y &&
         y <= banner->m_rc.bottom;
}

void CResidentLoginDraw::OnClick() {
  const CResidentLoginLine* banner = Shown();
  if (banner == nullptr || banner->m_nPersonId < 1) return;
  if (banner->m_bWhisperById != 0)
    m_Host.RequestWhisperById(banner->m_nPersonId, u"");
  else
    m_Host.RequestWhisperByCharId(banner->m_nPersonId, u"");
}

bool CResidentLoginDraw::IsShowing() const {
  const CResidentLoginLine* banner = Shown();
  return banner != nullptr && banner->m_nPersonId >= 1;
}
