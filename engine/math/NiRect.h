#pragma once
// A rectangle by its four edges: left, right, top, bottom.
template <typename T>
class NiRect {
 public:
  T m_left{};
  T m_right{};
  T m_top{};
  T m_bottom{};

  constexpr NiRect() = default;
  constexpr NiRect(T left, T right, T top, T bottom)
      : m_left(left), m_right(right), m_top(top), m_bottom(bottom) {}

  bool operator==(const NiRect& o) const {
    return m_left == o.m_left && m_right == o.m_right && m_top == o.m_top && m_bottom == o.m_bottom;
  }
  bool operator!=(const NiRect& o) const { return !(*this == o); }
};
