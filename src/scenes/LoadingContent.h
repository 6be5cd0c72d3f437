#pragma once
// The loading panel, the small loading indicator and the scene loader that
// every scene starting a move needs:
//
//   "LoadingCanvas"                  an overlay canvas above everything
//     "LoadPanel_black"              the full-screen panel (takes every tap)
//     "LoadPanel_ui"                 the small indicator in a corner
//   "GameLoadComponent"              the SceneLoader
//
// A scene builder calls BuildLoading(scene) once, anywhere in its build.
namespace platform {
class Scene;
}
class SceneLoader;

SceneLoader& BuildLoading(platform::Scene& scene);
