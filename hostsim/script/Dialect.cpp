/*
 * Upper-cases the file's extension once, so one comparison per spelling covers any case, and
 * answers no dialect for any other or missing extension.
 */
#include "hostsim/script/Dialect.h"

#include "platform/AsciiText.h"

namespace hostsim::script {

std::optional<Dialect> DialectOfFile(const std::filesystem::path& file) {
    const std::string extension = platform::AsciiUpperText(file.extension().string());
    if (extension == ".BAS")
        return Dialect::ClientBasic;
    if (extension == ".TRP" || extension == ".PAS")
        return Dialect::ClientPascal;
    return std::nullopt;
}

} // namespace hostsim::script
