// The routines every script has besides the host's: Chr, Len (Length), Str (IntToStr, CStr) and Val (StrToInt).
#pragma once

namespace hostsim::script {

class Interpreter;

void DefineStandardRoutines(Interpreter& script);

} // namespace hostsim::script
