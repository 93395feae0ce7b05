// SPDX-License-Identifier: MIT
#include "game/tutorial/TutorialSnapshot.hpp"

#include "game/tutorial/GifTutorialManager.hpp"

namespace epochs {

// Gathers the lesson's status and the skill hint on show; without a hint manager, hint keeps its
// default.
TutorialSnapshot ReadTutorial() {
    TutorialSnapshot teaching;
    teaching.lesson = FirstTutorial::Lesson();
    if (GifTutorialManager::instance != nullptr) teaching.hint = GifTutorialManager::instance->ShownSkill();
    return teaching;
}

}  // namespace epochs
