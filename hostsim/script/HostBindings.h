// The host's script routines: ResetParameters, AddStringParameter, AddIntegerParameter, RunProcess,
// GetStringParameter and GetIntegerParameter. A script collects parameters, runs a process with them and reads the
// entries the process answered.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hostsim::script {

class Interpreter;

using ParameterEntries = std::vector<std::pair<std::string, std::string>>;

// Runs a host process with the collected parameters and answers its result entries as a parameter text. Throws
// (any std::exception, its text the reason) when the process is unknown or refused.
using ProcessRunner = std::function<std::string(std::string_view name, const ParameterEntries& parameters)>;

class HostBindings {
public:
    explicit HostBindings(ProcessRunner runner) : runner_(std::move(runner)) {}

    // Defines the routines in Script; they use this object, which must outlive the run.
    void Bind(Interpreter& script);

private:
    ProcessRunner runner_;
    ParameterEntries parameters_;
    std::string results_; // the entries the last process answered
};

} // namespace hostsim::script
