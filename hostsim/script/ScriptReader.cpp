/*
 * Turns script text into a parsed Program. The file route picks the language from the extension,
 * reads the whole file, and hands the text to the same size check and parser used for text given
 * directly.
 */
#include "hostsim/script/ScriptReader.h"

#include "hostsim/script/BasicParser.h"
#include "hostsim/script/PascalParser.h"

#include "platform/Files.h"

namespace hostsim::script {

Program ReadScript(std::string_view source, Dialect dialect, const std::string& file) {
    if (source.size() > LongestScript)
        throw ScriptError(file, {1, 1},
                          "the script has " + std::to_string(source.size()) + " characters, more than the " +
                              std::to_string(LongestScript) + " a script may have");
    return dialect == Dialect::ClientBasic ? ParseBasic(source, file) : ParsePascal(source, file);
}

Program ReadScriptFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    const std::optional<Dialect> dialect = DialectOfFile(file);
    // An unknown extension stops here, before the file is opened.
    if (!dialect)
        throw ScriptError(name, {1, 1},
                          "not a script: the extension must be .bas (ClientBasic) or .trp or .pas "
                          "(ClientPascal)");
    std::string text;
    // A read failure is reported at 1:1, with the platform's error text after "the script ".
    if (const platform::FileResult read = platform::ReadWholeFile(name, text); !read)
        throw ScriptError(name, {1, 1}, "the script " + read.error);
    return ReadScript(text, *dialect, name);
}

} // namespace hostsim::script
