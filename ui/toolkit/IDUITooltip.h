#pragma once
// The toolkit's one tooltip as the shared renderer draws it each frame.
class IDUITooltip {
 public:
  virtual ~IDUITooltip() = default;
  virtual void Render(float elapsedSeconds) = 0;
};
