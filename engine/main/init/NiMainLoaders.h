#pragma once
// The scene-file classes of the main library: their create functions are
// registered with the stream's class registry when the library starts and
// removed when it shuts down.
class NiMainLoaders {
 public:
  static void Register();
  static void Unregister();
};
