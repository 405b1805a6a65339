#pragma once
// The create functions of the animation library's scene-file classes
// (older class names load into their current classes: "NiKeyframeData"
// into NiTransformData, "NiVisData" into NiBoolData, "NiControllerSequence"
// into NiSequenceData) and its post-load conversion of bone
// level-of-detail controllers.
class NiAnimationLoaders {
 public:
  static void Register();
  static void Unregister();
};
