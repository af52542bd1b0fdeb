// The scene switch and the state of the stage in play: which scene runs, the stage's clock and frame count,
// its pause and continue prompt, and the play timer of the second stage.
#pragma once
#include <cstdint>

// The scenes by their numbers, which the runner's `scene N` line and the state line's `scene=` use. Boss N is the
// boss of scene N. Play runs Title, Menu, Stage1 to Stage5 (scenes 2, 3, 5, 6 and 8) and Ending; scenes 4, 7 and
// 9 are whole stages of their own, named by their bosses, that no scene change of the game stores.
//
//   scene   2       3       4           5       6       7           8       9
//   stage   Stage1  Stage2  Boss4Stage  Stage3  Stage4  Boss7Stage  Stage5  Boss9Stage
//   boss    Boss2   Boss3   Boss4       Boss5   Boss6   Boss7       Boss8   Boss9
enum class Scene : int32_t {
  None = 0,  // before the loader selects the title; as gPrevScene, the scene is entered anew
  Title = 1,
  Stage1 = 2,
  Stage2 = 3,
  Boss4Stage = 4,
  Stage3 = 5,
  Stage4 = 6,
  Boss7Stage = 7,
  Stage5 = 8,
  Boss9Stage = 9,
  Ending = 10,
  Menu = 11,
  SpeedSelect = 12,
};
constexpr int kSceneCount = 12;  // the scenes with a function, 1 to 12

constexpr int SceneNumber(Scene scene) { return static_cast<int>(scene); }
constexpr Scene SceneOfNumber(int number) { return static_cast<Scene>(number); }

// The eight stage scenes in the order of their numbers.
inline constexpr Scene kStageScenes[] = {Scene::Stage1, Scene::Stage2,     Scene::Boss4Stage, Scene::Stage3,
                                         Scene::Stage4, Scene::Boss7Stage, Scene::Stage5,     Scene::Boss9Stage};
constexpr bool IsStageScene(Scene scene) { return scene >= Scene::Stage1 && scene <= Scene::Boss9Stage; }

extern Scene gScene, gPrevScene, gNextScene;
extern int32_t gSceneChanged;

// The stage scenes' clock and frame counter.
extern float gStageClock;
extern int32_t gStageFrame;

// The stage stands still while paused (the key S, or the continue prompt that is up).
extern uint32_t gPaused;
extern uint32_t gContinuePrompt;

// The play timer of the second stage (its timer mode is never switched on).
extern int32_t gTimerMode, gPlayTimeLeft, gPlayTimeOver;
extern float gGameOverSeconds;

// Makes target the scene. Kind 0 plays the wipe-out first and changes when it ends; any other kind keeps the
// back buffer for the transition (except kind 13) and changes at once, the transition running over steps frames.
void ChangeScene(Scene target, int kind, int steps);
// Returns to the title at once, without a transition (the key T, the play timer's end, the loader).
void ReturnToTitle();
// Once per frame of the second stage: counts the play timer down and returns to the title when time is over.
void UpdatePlayTimer();
