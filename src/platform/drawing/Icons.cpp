// SPDX-License-Identifier: MIT
#include "platform/drawing/Icons.hpp"

#include "platform/drawing/IconShapes.hpp"

namespace epochs::drawing {

namespace {
const shapes::Library& Pictures() {
    static const shapes::Library library = [] {
        shapes::Library built;
        shapes::AddCardIcons(built);
        shapes::AddCardLevelIcons(built);
        shapes::AddSkillIcons(built);
        shapes::AddControlIcons(built);
        shapes::AddTechnologyIcons(built);
        return built;
    }();
    return library;
}

// The skill hints' frames, drawn from the others, are most of the work of building them all and are shown
// only when a hint opens: they are built when one is first asked for, not before the first frame.
const shapes::Library& HintPictures() {
    static const shapes::Library library = [] {
        shapes::Library built;
        shapes::AddHintIcons(Pictures(), built);
        return built;
    }();
    return library;
}

const Icon* Find(const shapes::Library& library, std::string_view name) {
    const auto found = library.find(name);
    return found != library.end() ? &found->second : nullptr;
}
}  // namespace

const Icon* FindIcon(std::string_view name) {
    if (const Icon* icon = Find(Pictures(), name)) return icon;
    return Find(HintPictures(), name);
}

std::vector<std::string> IconNames() {
    std::vector<std::string> names;
    for (const shapes::Library* library : {&Pictures(), &HintPictures()}) {
        for (const auto& [name, icon] : *library) names.push_back(name);
    }
    return names;
}

}  // namespace epochs::drawing
