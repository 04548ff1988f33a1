// Captures a generated sheet whose every object is selected into a script with the shipped template: the recorder
// reads each object through the schematic server's exported functions, as in the host, and writes the script file.
// Two cases, each with a fixed number of captures: the first capture of a freshly opened sheet, where the server
// still gives every part the texts it lacks, and later captures of a sheet captured once already, each into a new
// script file (overwrite:0) or over the script of the capture before (overwrite:1, which adds the file system's
// truncating of tens of megabytes to the capture). Only the captures are timed; items_per_second is objects captured
// per second of elapsed time, cpu_objects_per_second per second of the processor's time, and page_faults_per_capture
// the memory the captures touched for the first time (the first capture of a fresh sheet makes the server's handles for
// the texts its parts lack).
#include "capture/Sch2Scpt.h"
#include "capture/SchProcs.h"
#include "hostkit/ClientProcs.h"
#include "hostsim/host/Host.h"
#include "hostsim/host/ServerDocument.h"
#include "hostsim/plexa/DocumentStore.h"
#include "hostsim/sheetgen/SheetGenerator.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int64_t FirstCaptures = 3; // each on a sheet generated and opened anew
constexpr int64_t LaterCaptures = 10;

// A failed generation ends the benchmark with the box's text.
class TFailureMessages : public snapscribe::TRecorderMessages {
public:
    void ShowInformation(const std::string& text) override { Failure = text; }
    void ShowError(const std::string& text) override { Failure += " " + text; }
    std::string Failure;
};

// Parts enough for the wanted number of objects with the generator's mix (parts, wires, junctions, labels, power
// objects).
int32_t PartsFor(int64_t objects) {
    return static_cast<int32_t>(objects * 466 / 1000);
}

// The process's page faults served without reading a file so far.
int64_t MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

fs::path Folder() {
    return fs::temp_directory_path() / "tessellon-capture-bench";
}

hostsim::HostSettings Settings() {
    hostsim::HostSettings settings;
    settings.ProgramFolder = TESSELLON_DATA_DIR; // the templates are found next to the host program
    return settings;
}

// A freshly generated sheet of about Objects objects, all selected, open in a host, with the recorder's settings.
class TSelectedSheet {
public:
    TSelectedSheet(int64_t objects, bool isPascal) : host_(Settings()) {
        fs::create_directories(Folder());
        hostkit::BindClientApi();
        const fs::path sheetFile = Folder() / "selected.sch";
        hostsim::Document& sheet = hostsim::generateSheet(
            hostsim::shippedLibraryFile(), {.parts = PartsFor(objects), .seed = 1, .selectAll = true}, sheetFile);
        Objects = static_cast<int64_t>(sheet.objects().size());
        hostsim::ServerDocument& document = host_.openDocument(sheetFile, "Sch");
        snapscribe::BindSchematicApi();
        setUp_.MacroType = isPascal ? "ClientPascal" : "ClientBasic";
        setUp_.MacroFileName = (Folder() / (isPascal ? "selected.trp" : "selected.bas")).string();
        setUp_.DocumentView = hostkit::TInterfaceRef<hostkit::IServerDocumentView>(document.view());
    }
    ~TSelectedSheet() {
        setUp_.DocumentView.Reset();
        hostsim::DocumentStore::instance().reset();
    }
    TSelectedSheet(const TSelectedSheet&) = delete;
    TSelectedSheet& operator=(const TSelectedSheet&) = delete;

    // Captures the sheet once, over the script of the capture before or into a new file: the seconds it took, or
    // none (the failure's text in Failure) when no script was written.
    std::optional<double> Capture(bool overwrite) {
        if (!overwrite)
            fs::remove(setUp_.MacroFileName);
        const auto began = std::chrono::steady_clock::now();
        const std::clock_t cpuBegan = std::clock();
        const int64_t faultsBefore = MinorFaults();
        TFailureMessages messages;
        snapscribe::TMacroRecorder recorder(setUp_, messages);
        if (!recorder.Execute()) {
            Failure = "no script:" + messages.Failure;
            return std::nullopt;
        }
        CpuSeconds += double(std::clock() - cpuBegan) / CLOCKS_PER_SEC;
        PageFaults += MinorFaults() - faultsBefore;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }
    double ScriptMegabytes() const { return static_cast<double>(fs::file_size(setUp_.MacroFileName)) / 1e6; }

    int64_t Objects = 0;
    std::string Failure;
    double CpuSeconds = 0;  // the processor's time of the captures so far, which a loaded machine disturbs less
    int64_t PageFaults = 0; // of the captures so far

private:
    hostsim::Host host_;
    snapscribe::TSetUpInfo setUp_;
};

void Report(benchmark::State& state, int64_t objects, double scriptMegabytes, double cpuSeconds, int64_t pageFaults) {
    state.SetItemsProcessed(state.iterations() * objects);
    state.counters["page_faults_per_capture"] =
        state.iterations() > 0 ? double(pageFaults) / double(state.iterations()) : 0;
    state.counters["cpu_objects_per_second"] = cpuSeconds > 0 ? double(state.iterations() * objects) / cpuSeconds : 0;
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["script_MB"] = scriptMegabytes;
}

void BM_FirstCapture(benchmark::State& state) {
    int64_t objects = 0;
    double scriptMegabytes = 0;
    double cpuSeconds = 0;
    int64_t pageFaults = 0;
    for (auto _ : state) {
        TSelectedSheet sheet(state.range(0), state.range(1) != 0);
        const std::optional<double> took = sheet.Capture(false);
        if (!took) {
            state.SkipWithError(sheet.Failure.c_str());
            break;
        }
        state.SetIterationTime(*took);
        objects = sheet.Objects;
        scriptMegabytes = sheet.ScriptMegabytes();
        cpuSeconds += sheet.CpuSeconds;
        pageFaults += sheet.PageFaults;
    }
    Report(state, objects, scriptMegabytes, cpuSeconds, pageFaults);
    fs::remove_all(Folder());
}

void BM_LaterCapture(benchmark::State& state) {
    {
        TSelectedSheet sheet(state.range(0), state.range(1) != 0);
        const bool overwrite = state.range(2) != 0;
        const bool captured = sheet.Capture(overwrite).has_value(); // the first capture, not timed
        sheet.CpuSeconds = 0;
        sheet.PageFaults = 0;
        for (auto _ : state) {
            const std::optional<double> took = captured ? sheet.Capture(overwrite) : std::nullopt;
            if (!took) {
                state.SkipWithError(sheet.Failure.c_str());
                break;
            }
            state.SetIterationTime(*took);
        }
        Report(state, sheet.Objects, captured ? sheet.ScriptMegabytes() : 0, sheet.CpuSeconds, sheet.PageFaults);
    }
    fs::remove_all(Folder());
}

// 100,000 objects in either language, timed by hand.
void FirstCases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"objects", "pascal"})->Args({100000, 0})->Args({100000, 1});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

// The same, into new script files and over the one before.
void LaterCases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"objects", "pascal", "overwrite"})->ArgsProduct({{100000}, {0, 1}, {0, 1}});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FirstCapture)->Apply(FirstCases)->Iterations(FirstCaptures);
BENCHMARK(BM_LaterCapture)->Apply(LaterCases)->Iterations(LaterCaptures);

} // namespace

BENCHMARK_MAIN();
