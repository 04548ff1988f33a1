#include "hostsim/cli/HostSheet.h"

#include "hostsim/cli/CommandLine.h"
#include "hostsim/host/HostError.h"

namespace hostsim {

Document& openSheetInHost(Host& host, const std::string& file) {
    // Read under the name the user gave, so that every fault found names it so; the host then finds it open.
    Document& sheet = openSheet(file);
    sheet.setFileName(std::filesystem::absolute(file));
    try {
        ServerDocument& document = host.openDocument(sheet.fileName(), "Sch");
        host.showDocument(document);
        return *host.sheetOf(document);
    } catch (const HostError& error) {
        throw JobError(error.what());
    }
}

} // namespace hostsim
