#pragma once
// The create functions of the animation library's scene-file classes
// (older class names load into their current classes: "NiKeyframeData"
// into NiTransformData, "NiVisData" into NiBoolData, "NiControllerSequence"
// into NiSequenceData, "NiKeyframeController" into NiTransformController)
// and its post-load steps: the conversion of bone level-of-detail
// controllers and the removal of multi-target transform controllers from
// files of 20.5.0.0 and older.
class NiAnimationLoaders {
 public:
  static void Register();
  static void Unregister();
};
