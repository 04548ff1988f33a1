// The two script languages of the host.
#pragma once

#include <filesystem>
#include <optional>

namespace hostsim::script {

enum class Dialect { ClientBasic, ClientPascal };

// The language of a script file by its extension: ".bas" ClientBasic, ".trp" or ".pas" ClientPascal (any case);
// nothing for other extensions.
std::optional<Dialect> DialectOfFile(const std::filesystem::path& file);

} // namespace hostsim::script
