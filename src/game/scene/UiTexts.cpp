/*
 * Loads the screen texts once and answers lookups from memory, noting each failure in the caller's
 * list.
 */
#include "game/scene/UiTexts.hpp"

#include "engine/Resources.hpp"

namespace epochs {

UiTexts::UiTexts(std::vector<std::string>& problems) : problems_(problems) {
    std::string error;
    texts_ = engine::LoadResourceJson("EconomyTexts", &error);
    if (!texts_ || !texts_->is_object()) {
        problems_.push_back("EconomyTexts: cannot be read: " + error);
        // Dropping a value that is not an object leaves Get a single test, and each lookup then
        // returns its key.
        texts_.reset();
    }
}

std::string UiTexts::Get(std::string_view key) const {
    const engine::json::Value* value = texts_ ? engine::json::Find(*texts_, key) : nullptr;
    if (value != nullptr && value->is_string()) return value->get<std::string>();
    problems_.push_back("EconomyTexts: no text \"" + std::string(key) + "\"");
    return std::string(key);
}

}  // namespace epochs
