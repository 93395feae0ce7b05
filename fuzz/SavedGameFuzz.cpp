// SPDX-License-Identifier: MIT
// Plays a short game on arbitrary bytes as its saveData.json: the start-up, about ten moves, a quit,
// and a second start on what the first one left. Besides crashes and sanitizer reports, it stops when
// the game's own save is one its loader would have to mend.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "game/model/GameDatas.hpp"
#include "game/persistence/SaveFileLoader.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "platform/headless/Script.hpp"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "a game on a fuzzed save broke its promise: %s\n", what);
    std::abort();
}

// Merges, a drag off a card and onto nothing, and waits for rounds, refills and clouds.
constexpr std::string_view kMoves =
    "wait 2.5\ndrag 2 5 2 4\nwait 1.5\ndrag 0 0 1 0\nwait 1.5\ndrag 3 3 3 2\nwait 1.5\ndrag 1 6 1 5\n"
    "wait 1.5\ndrag 4 4 4 5\nwait 1.5\ndrag 5 7 5 6\nwait 1.5\ndrag 2 2 3 2\nwait 1.5\ndrag 0 7 0 6\n"
    "wait 1.5\ndrag 3 6 2 6\nwait 1.5\ndrag 1 1 1 2\nwait 2\n";

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "epochs-fuzz-game-XXXXXX").string();
        Require(::mkdtemp(pattern.data()) != nullptr, "a scratch folder");
        return std::filesystem::path(pattern);
    }();
    return folder;
}

std::unique_ptr<epochs::headless::HeadlessGame> Start() {
    epochs::headless::HeadlessGame::Options options;
    options.seed = 5;
    options.dataDir = Folder();
    return std::make_unique<epochs::headless::HeadlessGame>(options);
}

std::string SavedText() {
    std::ifstream in(Folder() / "saveData.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto moves = epochs::headless::ParseScript(kMoves);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    std::ofstream(Folder() / "saveData.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    epochs::GameDatas::ReloadShipped();

    std::ostringstream out;
    {
        auto game = Start();
        for (const auto& command : moves.commands) game->Execute(command, out);
        game->Quit();
    }
    epochs::GameDatasScriptable record = epochs::LoadAuthoredRecord("GameDatasReso");
    const epochs::SaveTextReport report = epochs::LoadSaveText(SavedText(), record);
    Require(report.result == epochs::SaveTextReport::Result::Loaded, "the game's own save needs no mending");

    epochs::GameDatas::ReloadShipped();
    auto again = Start();
    again->Wait(3.0);
    again->Quit();
    return 0;
}
