// Scripts in both languages. Any text either reads as a program or is refused with a ScriptError naming the line and
// the column. The first byte of the input chooses the language: even ClientBasic ("0"), odd ClientPascal ("1").
#include "hostsim/script/ScriptError.h"
#include "hostsim/script/ScriptReader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto dialect =
        data[0] % 2 == 0 ? hostsim::script::Dialect::ClientBasic : hostsim::script::Dialect::ClientPascal;
    try {
        (void)hostsim::script::ReadScript(fuzzsupport::InputText(data + 1, size - 1), dialect, "fuzz");
    } catch (const hostsim::script::ScriptError& error) {
        fuzzsupport::Require(error.Place().Line >= 1 && error.Place().Column >= 1, "a refusal names its place");
    }
    return 0;
}
