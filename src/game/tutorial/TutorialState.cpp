// SPDX-License-Identifier: MIT
#include "game/tutorial/TutorialState.hpp"

#include "game/tutorial/GifTutorialManager.hpp"

namespace epochs {

// Reads the lesson's status and the open hint's skill at the moment of the call; without a
// manager, hint stays empty.
TutorialState ReadTutorialState() {
    TutorialState teaching;
    teaching.lesson = FirstTutorial::Lesson();
    if (GifTutorialManager::instance != nullptr) teaching.hint = GifTutorialManager::instance->ShownSkill();
    return teaching;
}

}  // namespace epochs
