// Sheet files. Any file either reads or is refused with a SheetError; a sheet that reads is written and read again
// without loss: writing what was read back writes the same file.
#include "hostsim/plexa/SheetFile.h"
#include "tests/ReadFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

// The sheets live in a folder beside a copy of the example library, so that the examples find it as they name it.
fs::path SheetFolder() {
    static const fs::path folder = [] {
        const fs::path root = fuzzsupport::Scratch().Path();
        fs::create_directories(root / "sheets");
        fs::create_directories(root / "library");
        fs::copy_file(TESSELLON_EXAMPLE_LIBRARY, root / "library" / "parts.lib");
        return root / "sheets";
    }();
    return folder;
}

std::string WrittenText(const hostsim::Document& document, const fs::path& file) {
    hostsim::writeSheet(document, file);
    return testsupport::ReadFile(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path input = SheetFolder() / "Fuzz.sch";
    std::ofstream(input, std::ios::binary | std::ios::trunc) << fuzzsupport::InputText(data, size);
    std::unique_ptr<hostsim::Document> sheet;
    try {
        sheet = hostsim::readSheet(input);
    } catch (const hostsim::SheetError&) {
        return 0; // refused with a message naming the file, the place and the fault
    }
    const fs::path saved = SheetFolder() / "Saved.sch";
    const std::string text = WrittenText(*sheet, saved);
    const std::string again = WrittenText(*hostsim::readSheet(saved), saved);
    fuzzsupport::Require(again == text, "a written sheet reads back without loss");
    return 0;
}
