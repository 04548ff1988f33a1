/*
 * Defines the built-in text and number routines, some under several names. Each reads its single
 * argument through the interpreter and reports bad input through Fail at the call's place.
 */
#include "hostsim/script/StandardRoutines.h"

#include "hostsim/script/Interpreter.h"

#include <charconv>

namespace hostsim::script {

namespace {

constexpr int64_t LargestCharacterCode = 255;

Value Character(BuiltinCall& call) {
    const int64_t code = call.Script.IntegerArgument(call, 0);
    // The range keeps the result to one char. A negative code or one above 255 is refused rather
    // than truncated.
    if (code < 0 || code > LargestCharacterCode)
        call.Script.Fail(call.Place, "Chr takes a character code from 0 to 255, not " + std::to_string(code));
    return std::string(1, static_cast<char>(code));
}

Value Length(BuiltinCall& call) {
    return static_cast<int64_t>(call.Script.TextArgument(call, 0).size());
}

Value Text(BuiltinCall& call) {
    return std::to_string(call.Script.IntegerArgument(call, 0));
}

Value Number(BuiltinCall& call) {
    const std::string text = call.Script.TextArgument(call, 0);
    int64_t value = 0;
    // A leading plus is skipped because from_chars accepts only a minus sign. "+12" reads as 12,
    // while "+" alone leaves an empty range that begin == end refuses.
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The whole text must be the number, with no blanks allowed: " 12" and "12a" both fail.
    // "2147483648" is refused too, though it fits int64_t.
    if (error != std::errc() || stop != end || begin == end || value < SmallestInteger || value > LargestInteger)
        call.Script.Fail(call.Place, "\"" + text + "\" is no whole number of 32 bits");
    return value;
}

} // namespace

void DefineStandardRoutines(Interpreter& script) {
    script.Define("Chr", {1, 1, 0, Character});
    for (const char* name : {"Len", "Length"})
        script.Define(name, {1, 1, 0, Length});
    for (const char* name : {"Str", "IntToStr", "CStr"})
        script.Define(name, {1, 1, 0, Text});
    for (const char* name : {"Val", "StrToInt"})
        script.Define(name, {1, 1, 0, Number});
}

} // namespace hostsim::script
