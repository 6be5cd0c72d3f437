/*
 * Turns the board by elapsed time, so its speed does not follow the frame rate.
 */
#include "scenes/TestSceneController.h"

#include "platform/core/Engine.h"

using namespace platform;

void TestSceneController::Update() {
    Engine& e = engine();
    if (e.input().KeyDown(Key::Back)) e.Quit();  // Escape asks first (FocusNavigator)
    if (GameObject* b = board.Get()) {
        b->transform().localRotation.z += boardDegreesPerSecond * static_cast<float>(e.time().deltaTime());
    }
}

void TestSceneController::OnStartPressed() {
    ++presses;
    if (Text* t = greeting.Get()) {
        // The count is raised first, so press 1 is odd and shows the first text, press 2 the
        // second.
        t->text = presses % 2 == 1 ? "ようこそ！ 今夜も一投どうぞ" : "ダーツバーへようこそ";
    }
    if (AudioSource* s = click.Get()) s->Play();
}
