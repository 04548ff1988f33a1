// Parameter texts, read by the plug-ins' kit and by the host. Neither reader may fail on any text; on texts short
// enough that the kit cuts nothing, both find the same value for every name; the host's typed readers refuse only
// with their own error; and neither the host's buffer reader nor its result writer passes the buffer it is given.
#include "hostkit/Rt_Param.h"
#include "hostsim/host/ParameterText.h"
#include "platform/AsciiText.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstring>
#include <memory>

namespace {

using fuzzsupport::Require;

void ReadTyped(const hostsim::ParameterText& host, const std::string& name) {
    try {
        (void)host.int32(name);
        (void)host.byte(name);
        (void)host.flag(name);
        (void)host.real(name);
    } catch (const hostsim::ParameterError&) {
        // A refusal is the reader's answer to a value that does not convert.
    }
}

// The result writer fills exactly Size bytes with whole entries and a terminating zero.
void WriteResults(const hostkit::TParameterList& entries, std::size_t size) {
    hostsim::ResultText results;
    for (std::size_t i = 0; i < entries.Count(); ++i)
        results.add(entries[i].Name, entries[i].Value);
    const auto buffer = std::make_unique<char[]>(size);
    results.write(buffer.get(), static_cast<int32_t>(size));
    Require(strnlen(buffer.get(), size) < size, "the result text is terminated inside its buffer");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzzsupport::InputText(data, size);
    // A parameter text ends at its terminating zero, for both readers.
    const std::string text(input.c_str());

    hostkit::TParameterList kit;
    kit.Parse(text.c_str());
    const hostsim::ParameterText host(text);
    const bool nothingCut = text.size() <= hostkit::ParameterReadLimit;
    for (std::size_t i = 0; i < kit.Count(); ++i) {
        const std::string& name = kit[i].Name;
        std::string kitValue;
        Require(hostkit::GetParameterValue(text.c_str(), name, kitValue) || text.size() > hostkit::ParameterTextLimit,
                "the kit finds every entry it parsed");
        const std::optional<std::string> hostValue = host.find(name);
        // The kit keeps the first 255 characters of a name, the host the whole name.
        Require(hostValue.has_value() || !nothingCut, "the host finds every name the kit found");
        Require(!nothingCut || *hostValue == kitValue, "both readers answer the same value");
        ReadTyped(host, name);
    }

    // The buffer a plug-in hands over holds the input, without a terminating zero.
    if (size > 0) {
        const auto buffer = std::make_unique<char[]>(size);
        std::memcpy(buffer.get(), data, size);
        Require(hostsim::ReadParameterBuffer(buffer.get(), static_cast<int32_t>(size)).size() <= size,
                "the buffer reader stays inside the buffer");
        WriteResults(kit, 1 + data[0] % 64);
    }
    return 0;
}
