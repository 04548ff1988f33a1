// The parameter texts that ask the host to open or run a written script, and the script paths they can carry: the
// host cuts a parameter text at 255 characters, splits it at "|" and trims its values, so a path that does not
// come through whole would open or run another file.
#pragma once

#include "hostkit/HostText.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace snapscribe {

inline constexpr std::string_view ScriptFileNameEntry = "FileName=";
inline constexpr std::string_view OpenAsTextEntries = " | Project=False | DocumentType=Text";

// The longest script path that fits the longer of the two texts (the one that opens the script as text).
inline constexpr std::size_t ScriptPathMaxLength =
    hostkit::ShortStringLength - ScriptFileNameEntry.size() - OpenAsTextEntries.size();

// "Client:OpenDocument": the script opened as a text document.
std::string OpenScriptParameters(std::string_view scriptPath);
// "Macro:RunMacro": the script run.
std::string RunScriptParameters(std::string_view scriptPath);

// Why ScriptPath cannot be handed to the host whole, for the user; empty when it can.
std::string ScriptPathProblem(std::string_view scriptPath);

} // namespace snapscribe
