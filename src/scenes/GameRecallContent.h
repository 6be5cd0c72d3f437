#pragma once
// The game recall screen and the play session card of the game scene, on
// the system canvas (over the machine, under the save notices): the named
// objects their components look up, with the art and the two languages'
// texts. The game scene places the HISTORY and SESSION buttons that open
// them.
//
//   Canvas_System_UI/GameRecall    GameRecallScreen; "View" with the title,
//                                  the session line, column heads, six rows
//                                  ("Row0" to "Row5"), PreviousButton,
//                                  NextButton, PageLabel, CloseButton, Empty
//   Canvas_System_UI/SessionCard   PlaySessionCard; "View" taps close it
namespace platform {
class Engine;
class GameObject;
}  // namespace platform

class GameRecallScreen;
class PlaySessionCard;

struct GameRecallContent {
    GameRecallScreen* recall = nullptr;
    PlaySessionCard* session = nullptr;
};

GameRecallContent BuildGameRecall(platform::Engine& engine, platform::GameObject& systemCanvas);
