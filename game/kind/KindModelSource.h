#pragma once
// What the kind registry reads from the 3D character data table while it
// is being built: per model name, the animation records and their
// properties, and the model's own properties. Names and keys are compared
// without regard to case. The world layer supplies the table; the registry
// deletes it once the settings are copied.
#include <vector>

class KindModelSource {
 public:
  struct Animation {
    int index = 0;
    float length = 0.0f;  // seconds
    float rate = 1.0f;
    float third = 0.0f;
  };

  virtual ~KindModelSource() = default;

  // The animation indices of the model in list order; false when unknown.
  virtual bool GetAnimations(const char* model, std::vector<int>& indices) const = 0;
  // The record of one animation; null when absent.
  virtual const Animation* GetAnimation(const char* model, int index) const = 0;
  // The time of a named event (instant key) in seconds; 0 when absent.
  virtual float GetEventTime(const char* model, int index, const char* event) const = 0;
  virtual const char* GetAnimationProperty(const char* model, int index, const char* key) const = 0;
  virtual const char* GetModelProperty(const char* model, const char* key) const = 0;
};
