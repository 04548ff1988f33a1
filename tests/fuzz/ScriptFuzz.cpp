// Scripts in both languages. Any text either reads as a program or is refused with a ScriptError naming the line and
// the column; a program that reads is run with small limits, its processes answered with nothing and its dialogs
// with no actions, and ends or stops with a ScriptError naming its place. The first byte of the input chooses the
// language: even ClientBasic ("0"), odd ClientPascal ("1").
#include "hostsim/script/HostBindings.h"
#include "hostsim/script/Interpreter.h"
#include "hostsim/script/ScriptDialogs.h"
#include "hostsim/script/ScriptError.h"
#include "hostsim/script/ScriptReader.h"
#include "hostsim/script/StandardRoutines.h"
#include "platform/forms/ScriptedDriver.h"
#include "tests/fuzz/FuzzSupport.h"

#include <memory>

namespace {

// Small enough that a run takes milliseconds, large enough that loops, recursion and long texts meet their limits.
constexpr hostsim::script::RunLimits FuzzLimits{.Steps = 100'000, .TextLength = 1 << 16};

void Run(const hostsim::script::Program& program) {
    using namespace hostsim::script;
    platform::forms::ScopedDriver driver(std::make_unique<platform::forms::ScriptedDriver>(std::string_view()));
    Interpreter interpreter(program, FuzzLimits);
    DefineStandardRoutines(interpreter);
    HostBindings processes([](std::string_view, const ParameterEntries&) { return std::string(); });
    processes.Bind(interpreter);
    ScriptDialogs dialogs;
    dialogs.Bind(interpreter);
    interpreter.Run();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto dialect =
        data[0] % 2 == 0 ? hostsim::script::Dialect::ClientBasic : hostsim::script::Dialect::ClientPascal;
    try {
        Run(hostsim::script::ReadScript(fuzzsupport::InputText(data + 1, size - 1), dialect, "fuzz"));
    } catch (const hostsim::script::ScriptError& error) {
        fuzzsupport::Require(error.Place().Line >= 1 && error.Place().Column >= 1, "a refusal names its place");
    }
    return 0;
}
