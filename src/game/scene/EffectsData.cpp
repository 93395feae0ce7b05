// SPDX-License-Identifier: MIT
#include "game/scene/EffectsData.hpp"

#include <algorithm>

#include "engine/Resources.hpp"

namespace epochs {

namespace {

using engine::json::Value;

// Reads the effects' settings from the JSON resource "Effects" over a set of built-in defaults.
// Load starts from a default EffectsData and passes its fields one by one to a Reader, which
// overwrites a field only when the value found has the right form. Otherwise the field stays as it
// was and a line goes to the caller's problem list. The Reader borrows both the JSON root and that
// list, so it must not outlive either; Load keeps it local for that reason.
class Reader {
  public:
    Reader(const Value* root, std::vector<std::string>& problems) : root_(root), problems_(problems) {}

    // A missing root, group or key all come back as null, so callers need a single test.
    const Value* Find(const char* group, const char* key) const {
        const Value* section = root_ != nullptr ? engine::json::Find(*root_, group) : nullptr;
        return section != nullptr ? engine::json::Find(*section, key) : nullptr;
    }
    // For "rocket" and "maxTimer" the line names "rocket.maxTimer", the path to look for in the
    // resource.
    void Missing(const char* group, const char* key) const {
        problems_.push_back(std::string("Effects: no usable \"") + group + "." + key +
                            "\"; the default stands");
    }
    // Takes the number as it is written, without a range check; users of the value have to cope
    // with zero or a negative one.
    void Number(const char* group, const char* key, float& out) const {
        const Value* v = Find(group, key);
        if (v != nullptr && v->is_number()) {
            out = v->get<float>();
        } else {
            Missing(group, key);
        }
    }
    // A fraction such as 2.5 is refused and the default stands, while a whole number out of range
    // is pulled in: -3 becomes 0 and 2000000 becomes 1000000. Clamping in 64 bits first keeps the
    // cast to int within its range.
    void Whole(const char* group, const char* key, int& out) const {
        const Value* v = Find(group, key);
        if (v != nullptr && v->is_number_integer()) {
            out = static_cast<int>(std::clamp<std::int64_t>(v->get<std::int64_t>(), 0, 1000000));
        } else {
            Missing(group, key);
        }
    }
    // Colours lie one level deeper than the other values, hence the second lookup. A colour needs
    // exactly three whole numbers; alpha is not read and is set to 255.
    void Colour(const char* key, engine::Color& out) const {
        const Value* colours = Find("collectEffects", "colours");
        const Value* v = colours != nullptr ? engine::json::Find(*colours, key) : nullptr;
        if (v == nullptr || !v->is_array() || v->size() != 3) {
            Missing("collectEffects.colours", key);
            return;
        }
        // Collected apart from `out`, so that a bad third channel cannot leave a colour half
        // replaced. A channel of 300 becomes 255.
        std::uint8_t rgb[3] = {};
        for (std::size_t i = 0; i < 3; ++i) {
            const Value& c = (*v)[i];
            if (!c.is_number_integer()) {
                Missing("collectEffects.colours", key);
                return;
            }
            rgb[i] = static_cast<std::uint8_t>(std::clamp<std::int64_t>(c.get<std::int64_t>(), 0, 255));
        }
        out = {rgb[0], rgb[1], rgb[2], 255};
    }
    // The curve is taken whole or not at all: it is read into a local one and moved out only after
    // every check has passed.
    void Curve(AnimationCurve& out) const {
        const Value* v = Find("cameraShake", "curve");
        AnimationCurve read;
        if (v != nullptr && v->is_array()) {
            for (const Value& key : *v) {
                if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
                    // One malformed key drops those already read, and the empty list then leads to
                    // the same refusal as a missing curve.
                    read.keys.clear();
                    break;
                }
                read.keys.push_back({key[0].get<float>(), key[1].get<float>()});
            }
        }
        // Keys must not go back in time. Equal times pass, so 0, 0.5, 0.5 is accepted and 0.5, 0
        // is refused.
        const bool ordered = std::is_sorted(read.keys.begin(), read.keys.end(),
                                            [](const auto& a, const auto& b) { return a.time < b.time; });
        if (read.keys.empty() || !ordered) {
            Missing("cameraShake", "curve");
            return;
        }
        out = std::move(read);
    }

  private:
    const Value* root_;
    std::vector<std::string>& problems_;
};

}  // namespace

// If the resource is unreadable or not an object, one line reports it and the defaults are
// returned; otherwise each value stands or falls by itself.
EffectsData EffectsData::Load(std::vector<std::string>& problems) {
    EffectsData data;
    std::string error;
    const auto json = engine::LoadResourceJson("Effects", &error);
    if (!json || !json->is_object()) {
        problems.push_back("Effects: cannot be read: " + error);
        return data;
    }
    const Reader read(&*json, problems);
    read.Whole("rocket", "maxTimer", data.rocketMaxTimer);
    read.Whole("rocket", "cultureValue", data.rocketCultureValue);
    read.Number("collectEffects", "rise", data.effectRise);
    read.Number("collectEffects", "duration", data.effectTime);
    read.Number("collectEffects", "fadeFrom", data.effectFadeFrom);
    read.Number("collectEffects", "textSize", data.effectTextSize);
    read.Colour("food", data.foodColor);
    read.Colour("industry", data.industryColor);
    read.Colour("human", data.humanColor);
    read.Number("cameraShake", "force", data.shakeForce);
    read.Curve(data.shakeCurve);
    read.Number("damageTint", "edge", data.tintEdge);
    read.Number("damageTint", "edgeWidth", data.tintEdgeWidth);
    read.Whole("damageTint", "steps", data.tintSteps);
    read.Whole("frameRate", "targetFrame", data.targetFrame);
    read.Number("frameRate", "qualityLossRate", data.qualityLossRate);
    return data;
}

}  // namespace epochs
