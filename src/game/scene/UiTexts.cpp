#include "game/scene/UiTexts.hpp"

#include "engine/Resources.hpp"

namespace epochs {

UiTexts::UiTexts(std::vector<std::string>& problems) : problems_(problems) {
    std::string error;
    texts_ = engine::LoadResourceJson("EconomyTexts", &error);
    if (!texts_ || !texts_->is_object()) {
        problems_.push_back("EconomyTexts: cannot be read: " + error);
        texts_.reset();
    }
}

std::string UiTexts::Get(std::string_view key) const {
    const engine::json::Value* value = texts_ ? engine::json::Find(*texts_, key) : nullptr;
    if (value != nullptr && value->is_string()) return value->get<std::string>();
    problems_.push_back("EconomyTexts: no text \"" + std::string(key) + "\"");
    return std::string(key);
}

std::vector<std::string> UiTexts::List(std::string_view key, std::size_t count) const {
    std::vector<std::string> list;
    const engine::json::Value* value = texts_ ? engine::json::Find(*texts_, key) : nullptr;
    if (value != nullptr && value->is_array()) {
        for (const auto& item : *value) {
            if (item.is_string()) list.push_back(item.get<std::string>());
        }
    }
    if (list.size() < count)
        problems_.push_back("EconomyTexts: \"" + std::string(key) + "\" is short of texts");
    while (list.size() < count) list.emplace_back(key);
    return list;
}

}  // namespace epochs
