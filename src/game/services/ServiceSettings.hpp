// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DataFolder;
}

namespace epochs {

// The two secrets the outside services need: the attribution app token and the ad SDK key. Each comes
// from the environment, else from the settings file in the data folder, else a placeholder of the same
// form. They are handed to the services and nowhere else: never logged, dumped or written.
struct ServiceSettings {
    static constexpr std::string_view kFileName = "serviceSettings.json";
    static constexpr const char* kTokenVariable = "EPOCHS_ATTRIBUTION_APP_TOKEN";
    static constexpr const char* kKeyVariable = "EPOCHS_AD_SDK_KEY";
    static constexpr std::size_t kTokenLength = 12;
    static constexpr std::size_t kKeyLength = 86;

    std::string appToken;
    std::string sdkKey;

    static bool IsToken(std::string_view text);
    static bool IsKey(std::string_view text);
    static std::string PlaceholderToken();
    static std::string PlaceholderKey();

    using Environment = std::function<const char*(const char* name)>;
    // Values of the wrong form are passed over for the next source; each problem becomes a line in
    // `problems` that names the setting and where it came from, never its value.
    static ServiceSettings Load(const engine::DataFolder* folder, const Environment& environment,
                                std::vector<std::string>& problems);
    static ServiceSettings Load(const engine::DataFolder* folder, std::vector<std::string>& problems);
};

}  // namespace epochs
