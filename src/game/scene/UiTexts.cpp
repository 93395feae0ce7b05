#include "game/scene/UiTexts.hpp"

#include "engine/Resources.hpp"

namespace epochs {

UiTexts::UiTexts(std::vector<std::string>& problems) : problems_(problems) {
    std::string error;
    texts_ = engine::LoadResourceJson("EconomyTexts", &error);
    if (!texts_ || !texts_->isObject()) {
        problems_.push_back("EconomyTexts: cannot be read: " + error);
        texts_.reset();
    }
}

std::string UiTexts::Get(std::string_view key) const {
    const engine::json::Value* value = texts_ ? texts_->find(key) : nullptr;
    if (value != nullptr && value->isString()) return value->asString();
    problems_.push_back("EconomyTexts: no text \"" + std::string(key) + "\"");
    return std::string(key);
}

}  // namespace epochs
