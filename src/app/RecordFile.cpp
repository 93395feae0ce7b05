// SPDX-License-Identifier: MIT
#include "app/RecordFile.hpp"

#include <ostream>

#include "engine/FileAccess.hpp"

namespace epochs::app {

// Carries a recording to and from a named file and puts each failure on `err` as one line, so a
// caller only has to test the result and choose its exit status.
bool WriteRecording(const engine::Recording& recording, const std::string& file, std::ostream& err) {
    std::string error;
    if (engine::WriteNamedFile(file, recording.Write(), &error)) return true;
    err << "epochs: the replay: " << error << '\n';
    return false;
}

std::optional<engine::Recording> ReadRecording(const std::string& file, std::ostream& err) {
    std::string error;
    const std::optional<std::string> text =
        engine::ReadRegularFile(file, engine::Recording::kMostBytes, &error);
    if (!text) {
        err << "epochs: the replay: " << error << '\n';
        return std::nullopt;
    }
    // The file was readable, but its text may still not parse; that empty result is passed on
    // after the message.
    auto recording = engine::Recording::Read(*text, error);
    if (!recording) err << "epochs: the replay '" << file << "' cannot be played: " << error << '\n';
    return recording;
}

}  // namespace epochs::app
