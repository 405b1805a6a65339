#include "engine/animation/NiPoseBlender.h"

#include <cmath>

NiImplementType(NiPoseBlender, NiObject);

NiPoseBlender::NiPoseBlender(NiPoseBinding* binding) { Init(binding); }

NiPoseBlender::~NiPoseBlender() { Shutdown(); }

void NiPoseBlender::Init(NiPoseBinding* binding) {
  m_spBinding = binding;
  m_spOutput = binding != nullptr ? new NiPoseBuffer(binding) : nullptr;
  m_kLODTable.clear();
  if (binding != nullptr && binding->GetNumTotalBindings() != 0) BuildLODTable();
}

void NiPoseBlender::BuildLODTable() {
  m_kLODTable.clear();
  if (m_spBinding == nullptr) return;
  m_kLODTable.resize(m_spBinding->GetNumTotalBindings());
  for (std::uint16_t i = 0; i < m_kLODTable.size(); ++i)
    m_kLODTable[i] = m_spBinding->GetBindInfoForSlot(i)->m_sLOD;
}

void NiPoseBlender::Shutdown() {
  m_kCache.clear();
  m_kInfos.clear();
  m_kLODTable.clear();
  m_spOutput = nullptr;
  m_spBinding = nullptr;
}

std::uint32_t NiPoseBlender::ComputeWeights(std::uint32_t n, std::uint32_t mask) {
  std::int32_t topPriority = 0, secondPriority = 0;
  float ease = 1.0f, topSum = 0.0f, secondSum = 0.0f;
  std::uint32_t topCount = 0, secondCount = 0;
  bool haveTop = false;
  std::uint32_t stopBit = 0;
  std::uint8_t level[32] = {};  // 1 top, 2 second
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t bit = 1u << (n - 1 - i);
    if ((mask & bit) == 0) continue;
    Info& info = m_kInfos[i];
    if (stopBit != 0) {
      *info.m_puiCursor = NiPoseBuffer::VALID_FLAG | NiPoseBuffer::EXCLUDED_FLAG;
      continue;
    }
    *info.m_puiCursor = NiPoseBuffer::VALID_FLAG;
    if (!haveTop) {
      haveTop = true;
      topPriority = info.m_iPriority;
      ease = info.m_fEase;
      ++topCount;
      topSum += info.m_fWeight;
      level[i] = 1;
    } else if (info.m_iPriority == topPriority) {
      ++topCount;
      topSum += info.m_fWeight;
      level[i] = 1;
    } else if (ease >= 1.0f || (secondCount != 0 && secondPriority > info.m_iPriority)) {
      stopBit = bit;
      *info.m_puiCursor = NiPoseBuffer::VALID_FLAG | NiPoseBuffer::EXCLUDED_FLAG;
    } else {
      secondPriority = info.m_iPriority;
      ++secondCount;
      secondSum += info.m_fWeight;
      level[i] = 2;
    }
  }
  if (secondSum <= 0.0f && secondCount == 0) ease = 1.0f;
  const float secondFactor =
      secondSum > 0.0f ? (1.0f - ease) / secondSum : (secondCount != 0 ? (1.0f - ease) / secondCount : 0.0f);
  const float topFactor = topSum > 0.0f ? ease / topSum : (topCount != 0 ? ease / topCount : 0.0f);
  // Fixed point: every included sequence but the last gets its rounded
  // share, the last what remains.
  std::uint32_t last = n;
  for (std::uint32_t i = 0; i < n; ++i)
    if (level[i] != 0) last = i;
  std::uint32_t remaining = 0x1000000u;
  for (std::uint32_t i = 0; i < n; ++i) {
    if (level[i] == 0) continue;
    Info& info = m_kInfos[i];
    const float sum = level[i] == 1 ? topSum : secondSum;
    const float factor = level[i] == 1 ? topFactor : secondFactor;
    const float weight = sum != 0.0f ? info.m_fWeight * factor : factor;
    std::uint32_t value;
    if (i == last) {
      value = remaining;
    } else {
      const double scaled = std::round(static_cast<double>(weight) * 16777216.0);
      value = scaled <= 0.0 ? 0u : (scaled >= remaining ? remaining : static_cast<std::uint32_t>(scaled));
    }
    remaining -= value;
    if (value == 0) {
      *info.m_puiCursor = NiPoseBuffer::VALID_FLAG | NiPoseBuffer::EXCLUDED_FLAG;
    } else {
      *info.m_puiCursor = NiPoseBuffer::VALID_FLAG | value;
      info.m_bContributed = true;
    }
  }
  return stopBit;
}

bool NiPoseBlender::Blend(const Input* inputs, std::uint32_t count, std::int16_t lod, NiPoseBuffer*& output,
                          NiObject*& sequence) {
  output = nullptr;
  sequence = nullptr;
  if (m_spBinding == nullptr || inputs == nullptr) return false;
  const std::uint32_t n = count < 32 ? count : 32;
  if (m_kCache.size() < 16u * n) m_kCache.resize(16u * n);
  if (m_kLODTable.size() < m_spBinding->GetNumTotalBindings()) BuildLODTable();
  m_kInfos.resize(n);
  const std::uint16_t slots = m_spBinding->GetNumTotalBindings();
  for (std::uint32_t i = 0; i < n; ++i) {
    const Input& in = inputs[i];
    // A sequence whose buffer is shorter than the binding takes no part in
    // the slots it does not have.
    m_kInfos[i] = {in.m_pkPoseBuffer,
                   in.m_pkPoseBuffer != nullptr ? in.m_pkPoseBuffer->GetFlagArray() : nullptr,
                   false,
                   in.m_iPriority,
                   in.m_fBlendWeight,
                   in.m_fEaseSpinner,
                   in.m_pkSequence};
  }
  m_uiNumCombos = 0;
  for (std::uint16_t j = 0; j < slots; ++j) {
    std::uint32_t mask = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
      Info& info = m_kInfos[i];
      if (info.m_puiCursor == nullptr || j >= info.m_pkBuffer->GetNumTotalItems()) continue;
      if ((*info.m_puiCursor & NiPoseBuffer::VALID_FLAG) != 0) mask |= 1u << (n - 1 - i);
    }
    if (m_kLODTable[j] < lod) {
      for (std::uint32_t i = 0; i < n; ++i)
        if ((mask & (1u << (n - 1 - i))) != 0)
          *m_kInfos[i].m_puiCursor = NiPoseBuffer::VALID_FLAG | NiPoseBuffer::EXCLUDED_FLAG;
    } else if (mask != 0) {
      bool cached = false;
      for (std::uint32_t c = 0; c < m_uiNumCombos && !cached; ++c) {
        if ((m_auiRelevant[c] & mask) != m_auiMasks[c]) continue;
        for (std::uint32_t i = 0; i < n; ++i) {
          if ((mask & (1u << (n - 1 - i))) == 0) continue;
          *m_kInfos[i].m_puiCursor = m_kCache[c * n + i];
          if ((m_kCache[c * n + i] & NiPoseBuffer::EXCLUDED_FLAG) == 0) m_kInfos[i].m_bContributed = true;
        }
        cached = true;
      }
      if (!cached) {
        const std::uint32_t stopBit = ComputeWeights(n, mask);
        if (m_uiNumCombos < 16) {
          const std::uint32_t all = n >= 32 ? 0xFFFFFFFFu : (1u << n) - 1u;
          const std::uint32_t relevant = stopBit != 0 ? (all & ~((stopBit << 1) - 1u)) : all;
          m_auiRelevant[m_uiNumCombos] = relevant;
          m_auiMasks[m_uiNumCombos] = relevant & mask;
          for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint32_t bit = 1u << (n - 1 - i);
            m_kCache[m_uiNumCombos * n + i] = (mask & bit) != 0 && (relevant & bit) != 0
                                                  ? *m_kInfos[i].m_puiCursor
                                                  : NiPoseBuffer::VALID_FLAG | NiPoseBuffer::EXCLUDED_FLAG;
          }
          ++m_uiNumCombos;
        }
      }
    }
    for (Info& info : m_kInfos)
      if (info.m_puiCursor != nullptr) ++info.m_puiCursor;
  }
  // Only the sequences that contributed somewhere.
  std::uint32_t contributed = 0;
  for (std::uint32_t i = 0; i < n; ++i)
    if (m_kInfos[i].m_bContributed) m_kInfos[contributed++] = m_kInfos[i];
  m_kInfos.resize(contributed);
  if (contributed == 0) return false;
  if (contributed == 1) {
    output = m_kInfos[0].m_pkBuffer;
    sequence = m_kInfos[0].m_pkSequence;
    return true;
  }
  NiPoseBuffer* out = m_spOutput;
  if (!out->ResizeToBinding(false, false)) out->ClearValidity();
  for (std::uint32_t p = 0; p < 6; ++p) {
    const std::uint16_t kindCount = out->GetKindCount(p);
    const std::uint16_t start = out->GetKindStart(p);
    for (std::uint16_t index = 0; index < kindCount; ++index) {
      float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
      bool any = false;
      float best = 0.0f;
      const NiPoseBuffer::ReferencedItem* bestItem = nullptr;
      for (const Info& info : m_kInfos) {
        NiPoseBuffer* in = info.m_pkBuffer;
        if (index >= in->GetKindCount(p)) continue;
        const std::uint32_t word = in->GetFlagArray()[in->GetKindStart(p) + index];
        if ((word & NiPoseBuffer::VALID_FLAG) == 0 || (word & NiPoseBuffer::EXCLUDED_FLAG) != 0) continue;
        const float w = static_cast<float>(word & NiPoseBuffer::WEIGHT_MASK) * (1.0f / 16777216.0f);
        const char* item =
            static_cast<const char*>(in->GetKindItems(p)) + std::size_t{index} * NiPoseBuffer::ItemSize(p);
        switch (p) {
          case 0: {
            const auto* c = reinterpret_cast<const NiColorA*>(item);
            sum[0] += w * c->r;
            sum[1] += w * c->g;
            sum[2] += w * c->b;
            sum[3] += w * c->a;
            break;
          }
          case 1:
          case 2:
            sum[0] += w * *reinterpret_cast<const float*>(item);
            break;
          case 3: {
            const auto* v = reinterpret_cast<const NiPoint3*>(item);
            sum[0] += w * v->x;
            sum[1] += w * v->y;
            sum[2] += w * v->z;
            break;
          }
          case 4: {
            NiQuaternion q = *reinterpret_cast<const NiQuaternion*>(item);
            if (any && sum[0] * q.m_fW + sum[1] * q.m_fX + sum[2] * q.m_fY + sum[3] * q.m_fZ < 0.0f) q = -q;
            sum[0] += w * q.m_fW;
            sum[1] += w * q.m_fX;
            sum[2] += w * q.m_fY;
            sum[3] += w * q.m_fZ;
            break;
          }
          default:
            if (w > best) {
              best = w;
              bestItem = reinterpret_cast<const NiPoseBuffer::ReferencedItem*>(item);
            }
            break;
        }
        any = true;
      }
      if (!any || (p == 5 && bestItem == nullptr)) continue;
      char* target =
          static_cast<char*>(out->GetKindItems(p)) + std::size_t{index} * NiPoseBuffer::ItemSize(p);
      switch (p) {
        case 0:
          *reinterpret_cast<NiColorA*>(target) = NiColorA(sum[0], sum[1], sum[2], sum[3]);
          break;
        case 1:
        case 2:
          *reinterpret_cast<float*>(target) = sum[0];
          break;
        case 3:
          *reinterpret_cast<NiPoint3*>(target) = NiPoint3(sum[0], sum[1], sum[2]);
          break;
        case 4: {
          NiQuaternion q(sum[0], sum[1], sum[2], sum[3]);
          const float length = std::sqrt(NiQuaternion::Dot(q, q));
          if (length > 0.0f) q = q * (1.0f / length);
          *reinterpret_cast<NiQuaternion*>(target) = q;
          break;
        }
        default:
          *reinterpret_cast<NiPoseBuffer::ReferencedItem*>(target) = *bestItem;
          break;
      }
      std::uint32_t& word = out->GetFlagArray()[start + index];
      if ((word & NiPoseBuffer::VALID_FLAG) == 0) out->AdjustValidCount(1);
      word = NiPoseBuffer::VALID_FLAG;
    }
  }
  output = out;
  return true;
}
