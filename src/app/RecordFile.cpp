/*
 * Carries recordings to and from files; their text format is left to `engine::Recording`, and
 * failures are reported here with the file's name.
 */
#include "app/RecordFile.hpp"

#include <fstream>
#include <ostream>
#include <sstream>

namespace epochs::app {

bool WriteRecording(const engine::Recording& recording, const std::string& file, std::ostream& err) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << recording.Write();
    // Buffered text may fail only when it reaches the file, so flush before testing.
    out.flush();
    if (!out) {
        err << "epochs: cannot write the replay to '" << file << "'\n";
        return false;
    }
    return true;
}

std::optional<engine::Recording> ReadRecording(const std::string& file, std::ostream& err) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err << "epochs: cannot read the replay '" << file << "'\n";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // An empty file arrives as empty text, and `Read` decides on it.
    auto recording = engine::Recording::Read(text.str(), error);
    if (!recording) err << "epochs: the replay '" << file << "' cannot be played: " << error << '\n';
    return recording;
}

}  // namespace epochs::app
