// The scenes before play: the title, the start menu and the speed select. Each shows one 440 by 480 picture in
// the middle of the play field and rests after every frame, so they run at a lower rate than the stages.
#pragma once
#include <cstdint>

// Frames of the title so far; the picture stands for kTitlePictureFrames and is missing in the frame after.
extern int32_t gTitleFrame;
constexpr int32_t kTitlePictureFrames = 460;

constexpr uint32_t kFrontSceneRestMs = 20;
// The transition steps when one of these scenes is left.
constexpr int kFrontSceneWipeSteps = 26;

// The options as the title's entry sets them (and the key T): keyboard control, blended effects, the picture
// backdrop, a ship that can be hit, speed mode 0.
void ResetOptions();

// The scene's picture, colour-keyed, at the top-left corner of the play field's middle.
void DrawFrontPicture(int32_t picture);
// Shows the frame with vertical sync on, then sleeps ms.
void PresentAndRest(uint32_t ms);
