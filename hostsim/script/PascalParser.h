// The ClientPascal reader: an optional Program line; Var and Const sections (typed constants and initialised
// variables included); Procedure and Function with value parameters and their own Var and Const sections; the main
// block Begin ... End. Statements: Begin ... End, assignments, calls, If ... Then ... Else, While ... Do, Exit.
#pragma once

#include "hostsim/script/Ast.h"

#include <string>
#include <string_view>

namespace hostsim::script {

// ScriptError naming File, the line and the column of the first thing that breaks the grammar.
Program ParsePascal(std::string_view source, const std::string& file);

} // namespace hostsim::script
