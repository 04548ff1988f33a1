// Where a script went wrong, and the error that says so.
#pragma once

#include <stdexcept>
#include <string>

namespace hostsim::script {

// A place in a script file; lines and columns count from 1.
struct SourcePlace {
    int Line = 0;
    int Column = 0;
};

// A script that cannot be read or that failed while it ran. The text reads "FILE:LINE:COLUMN: what".
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::string& file, SourcePlace place, const std::string& what)
        : std::runtime_error(file + ":" + std::to_string(place.Line) + ":" + std::to_string(place.Column) + ": " +
                             what),
          place_(place) {}

    SourcePlace Place() const { return place_; }

private:
    SourcePlace place_;
};

} // namespace hostsim::script
