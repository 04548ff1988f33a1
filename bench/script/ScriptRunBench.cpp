// Running a captured script of 10,000 objects (a generated sheet of 4,720 parts with their wires, junctions, labels,
// supplies and ports, captured whole) into an empty sheet: reading the script, running it and placing every object
// through the host's process table. Target: under one second.
#include "hostsim/host/Host.h"
#include "hostsim/host/ServerDocument.h"
#include "hostsim/plexa/Document.h"
#include "hostsim/plexa/DocumentStore.h"
#include "hostsim/script/ScriptRun.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using namespace hostsim;
namespace fs = std::filesystem;

constexpr int Parts = 4720; // 10,020 objects
const fs::path Folder = fs::temp_directory_path() / "hostsim-script-bench";

void RunProgram(const std::string& arguments) {
    const std::string command = std::string(TESSELLON_SIM) + " " + arguments + " > /dev/null";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

// The captured script and an empty sheet with the same library, made once.
const fs::path& CapturedScript() {
    static const fs::path script = [] {
        fs::create_directories(Folder);
        const fs::path sheet = Folder / "big.sch";
        RunProgram("generate --parts " + std::to_string(Parts) + " --seed 1 -o " + sheet.string());
        RunProgram("capture " + sheet.string() + " --region -1000000,-1000000,1000000,1000000 --ref 0,0 -o " +
                   (Folder / "big.bas").string());
        DocumentStore& store = DocumentStore::instance();
        Document& empty = store.open(sheet);
        while (!empty.objects().empty())
            empty.remove(*empty.objects().back());
        store.save(empty, Folder / "empty.sch");
        store.reset();
        return Folder / "big.bas";
    }();
    return script;
}

void RunCapturedScript(benchmark::State& state) {
    const fs::path& script = CapturedScript();
    size_t placed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Host host;
            ServerDocument& document = host.openDocument(Folder / "empty.sch", "Sch");
            host.showDocument(document);
            host.input().pushPoint({1000, 1000});
            state.ResumeTiming();
            script::RunScriptFile(host, script);
            state.PauseTiming();
            placed = host.sheetOf(document)->objects().size();
        }
        DocumentStore::instance().reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(placed);
}
BENCHMARK(RunCapturedScript)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace
