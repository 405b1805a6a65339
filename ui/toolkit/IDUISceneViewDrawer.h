#pragma once
// What a dialog's 3D view needs of the scene-graph side: whether the view's
// node holds an object, and drawing the node through the interface camera
// and culler. The engine's side implements it and gives it to the renderer.
class IDUISceneViewDrawer {
 public:
  virtual ~IDUISceneViewDrawer() = default;
  virtual bool HasObjects(void* node) = 0;
  virtual void DrawScene(void* node) = 0;
};
