/*
 * Defines the host builtins on an interpreter, all sharing this object's state. The Add routines
 * append name and text pairs to parameters_. RunProcess hands those pairs to the runner and keeps
 * the answer text in results_. The Get routines parse results_ again with ParameterText on each
 * call. RunProcess does not clear parameters_, so pairs accumulate across runs until
 * ResetParameters.
 */
#include "hostsim/script/HostBindings.h"

#include "hostsim/host/ParameterText.h"
#include "hostsim/script/Interpreter.h"

namespace hostsim::script {

namespace {

// Bit sets of the arguments a routine writes.
constexpr unsigned SecondArgument = 1u << 1;

} // namespace

void HostBindings::Bind(Interpreter& script) {
    // The three numbers are the fewest and most arguments and the bit set of written arguments:
    // here no arguments and none written.
    script.Define("ResetParameters", {0, 0, 0, [this](BuiltinCall&) -> Value {
                                          parameters_.clear();
                                          return std::monostate{};
                                      }});
    script.Define("AddStringParameter", {2, 2, 0, [this](BuiltinCall& call) -> Value {
                                             parameters_.emplace_back(call.Script.TextArgument(call, 0),
                                                                      call.Script.TextArgument(call, 1));
                                             return std::monostate{};
                                         }});
    script.Define("AddIntegerParameter",
                  {2, 2, 0, [this](BuiltinCall& call) -> Value {
                       parameters_.emplace_back(call.Script.TextArgument(call, 0),
                                                std::to_string(call.Script.IntegerArgument(call, 1)));
                       return std::monostate{};
                   }});
    script.Define("RunProcess", {1, 1, 0, [this](BuiltinCall& call) -> Value {
                                     const std::string process = call.Script.TextArgument(call, 0);
                                     try {
                                         // results_ is replaced only when the runner returns; when
                                         // it throws, the previous answer stays and Fail reports
                                         // the process name with the runner's reason.
                                         results_ = runner_(process, parameters_);
                                     } catch (const std::exception& error) {
                                         call.Script.Fail(call.Place, process + ": " + error.what());
                                     }
                                     return std::monostate{};
                                 }});
    script.Define("GetStringParameter", {2, 2, SecondArgument, [this](BuiltinCall& call) -> Value {
                                             const auto value =
                                                 ParameterText(results_).find(call.Script.TextArgument(call, 0));
                                             // An entry the process did not answer is written to
                                             // the variable as an empty text.
                                             call.Script.Assign(*call.Variables[1], value.value_or(""), call.Place);
                                             return std::monostate{};
                                         }});
    script.Define("GetIntegerParameter",
                  {2, 2, SecondArgument, [this](BuiltinCall& call) -> Value {
                       std::optional<int32_t> value;
                       try {
                           // A ParameterError becomes a ScriptError at the call; an entry that is
                           // missing leaves value empty and the variable gets 0.
                           value = ParameterText(results_).int32(call.Script.TextArgument(call, 0));
                       } catch (const ParameterError& error) {
                           call.Script.Fail(call.Place, error.what());
                       }
                       // The 32-bit value is widened to int64_t before Assign converts it to the
                       // variable's type.
                       call.Script.Assign(*call.Variables[1], int64_t{value.value_or(0)}, call.Place);
                       return std::monostate{};
                   }});
}

} // namespace hostsim::script
