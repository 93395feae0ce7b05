// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/model/GameDatasScriptable.hpp"

namespace epochs {

struct SaveTextReport {
    enum class Result {
        Loaded,      // the record now holds what the text held
        Mended,      // loaded, but some values had to be clamped or dropped (see notes)
        Unreadable,  // not a save: the record is as it was (notes say why)
    };
    Result result = Result::Unreadable;
    std::vector<std::string> notes;
};

// Reads the text of a save file into `record`: member by member, template references left as they
// are, hostile values mended. Never throws, whatever the text.
SaveTextReport LoadSaveText(std::string_view text, GameDatasScriptable& record);

}  // namespace epochs
