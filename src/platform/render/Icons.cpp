/*
 * Holds the named pictures in one library, built on the first lookup and unchanged afterwards.
 */
#include "platform/render/Icons.hpp"

#include "platform/render/IconShapes.hpp"

namespace epochs::render {

namespace {
const shapes::Library& Pictures() {
    static const shapes::Library library = [] {
        shapes::Library built;
        shapes::AddCardIcons(built);
        shapes::AddCardLevelIcons(built);
        shapes::AddSkillIcons(built);
        shapes::AddControlIcons(built);
        shapes::AddTechnologyIcons(built);
        shapes::AddHintIcons(built);
        return built;
    }();
    return library;
}
}  // namespace

// The pointer stays good until the program ends, since the library is never altered; callers may
// keep it.
const Icon* FindIcon(std::string_view name) {
    const auto found = Pictures().find(name);
    return found != Pictures().end() ? &found->second : nullptr;
}

// Names come out sorted, in the map's order.
std::vector<std::string> IconNames() {
    std::vector<std::string> names;
    for (const auto& [name, icon] : Pictures()) names.push_back(name);
    return names;
}

}  // namespace epochs::render
