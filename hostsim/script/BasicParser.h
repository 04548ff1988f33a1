// The ClientBasic reader: module-level Dim, Const, Sub and Function; inside routines Dim, Const, assignments,
// calls (with or without Call), If (on one line or as a block with ElseIf and Else), While ... Wend, Exit Sub and
// Exit Function, and dialog definitions (Begin Dialog ... End Dialog).
#pragma once

#include "hostsim/script/Ast.h"

#include <string>
#include <string_view>

namespace hostsim::script {

// ScriptError naming File, the line and the column of the first thing that breaks the grammar.
Program ParseBasic(std::string_view source, const std::string& file);

} // namespace hostsim::script
