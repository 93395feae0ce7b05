// SPDX-License-Identifier: MIT
// The page's entry points: the page's script calls these and nothing else.
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/language/Catalogue.hpp"
#include "game/language/LanguageChoice.hpp"
#include "game/presentation/Narrator.hpp"
#include "game/presentation/PlayerSettings.hpp"
#include "platform/web/WebGame.hpp"

namespace {

std::unique_ptr<epochs::web::WebGame> game;

}  // namespace

extern "C" {

// What the browser's prefers-reduced-motion says, for a player who has not chosen in the settings;
// told before the start and again whenever it changes.
EMSCRIPTEN_KEEPALIVE void epochs_reduced_motion(int reduce) {
    epochs::PlayerSettings::systemReducedMotion = reduce != 0;
}

// The browser's languages in its order of preference ("de-AT:de:en-US"), or the one the address asks
// for (`named`), which then stands over the player's choice in the settings as --lang does; the first
// that the game is written in is chosen, else English. Called before the start.
EMSCRIPTEN_KEEPALIVE void epochs_language(const char* tags, int named) {
    epochs::LanguageChoice::namedForRun = named != 0;
    const char* list = tags;
    epochs::Catalogue::Choose(epochs::LanguageFromSystem(
        [list](std::string_view name) { return name == "LANGUAGE" ? list : nullptr; }));
}

// The save folder is the page's copy of its stored files, put in place before the start.
EMSCRIPTEN_KEEPALIVE void epochs_start(double seed) {
    game = std::make_unique<epochs::web::WebGame>(static_cast<std::uint64_t>(seed), "/data");
}

// Returns the seconds the page may wait before the next frame (see WebGame::Frame).
EMSCRIPTEN_KEEPALIVE double epochs_frame(double seconds, int width, int height) {
    return game ? game->Frame(seconds, width, height) : 0.0;
}

// kind: 0 press, 1 move, 2 release, 3 cancel (the browser took the touch).
EMSCRIPTEN_KEEPALIVE void epochs_pointer(int kind, float x, float y) {
    if (!game) return;
    if (kind == 0) game->Press(x, y);
    if (kind == 1) game->Move(x, y);
    if (kind == 2) game->Release(x, y);
    if (kind == 3) game->Cancel();
}

EMSCRIPTEN_KEEPALIVE void epochs_key(const char* name, int down) {
    if (game) game->Key(name, down != 0);
}

EMSCRIPTEN_KEEPALIVE void epochs_focus(int focused) {
    if (game) game->SetFocus(focused != 0);
}

// What the game said in words since the last call (a line each; "" for nothing), for the page's live
// region that a screen reader reads out.
EMSCRIPTEN_KEEPALIVE const char* epochs_spoken() {
    static std::string said;
    said = epochs::Narrator::Instance != nullptr ? epochs::Narrator::Instance->Take() : std::string();
    return said.c_str();
}

// The board, the counters and the era as they stand, in words: the canvas's description.
EMSCRIPTEN_KEEPALIVE const char* epochs_described() {
    static std::string described;
    described =
        epochs::Narrator::Instance != nullptr ? epochs::Narrator::Instance->Describe() : std::string();
    return described.c_str();
}

// The code of the language the game speaks ("pt-BR"), for the page's own lang.
EMSCRIPTEN_KEEPALIVE const char* epochs_language_code() {
    static std::string code;
    code = epochs::LanguageCode(epochs::Catalogue::Current().language());
    return code.c_str();
}

// The canvas was cleared behind the game's back (a resize, or the browser dropping its pixels).
EMSCRIPTEN_KEEPALIVE void epochs_redraw() {
    if (game) game->Redraw();
}
}
