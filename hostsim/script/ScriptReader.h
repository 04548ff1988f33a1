// Reading a script: the parser of its language.
#pragma once

#include "hostsim/script/Ast.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace hostsim::script {

// Scripts are kilobytes (the capture of a sheet of a thousand parts is about half a megabyte). A longer text is
// refused before it is read: its tokens take many times its size, and reading it would hold the host up.
inline constexpr size_t LongestScript = size_t{1} << 20;

// The parsed script; ScriptError naming File, the line and the column where it breaks the language's grammar.
Program ReadScript(std::string_view source, Dialect dialect, const std::string& file);

// The script in File, its language known from the extension (.bas, .trp, .pas). ScriptError at line 1, column 1
// when the file cannot be read or its extension names no script language.
Program ReadScriptFile(const std::filesystem::path& file);

} // namespace hostsim::script
