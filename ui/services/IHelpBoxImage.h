#pragma once
// A screen picture as a help box uses it for its background: sized,
// placed and drawn.
class IHelpBoxImage {
 public:
  virtual ~IHelpBoxImage() = default;
  virtual void SetSize(int width, int height) = 0;
  virtual void SetPosition(int x, int y) = 0;
  virtual void Draw() = 0;
};
