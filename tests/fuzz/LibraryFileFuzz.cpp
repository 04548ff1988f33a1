// Part library files. Any file either reads or is refused with a SheetError; a library that reads is written and
// read again without loss: writing what was read back writes the same file.
#include "hostsim/plexa/LibraryFile.h"
#include "tests/ReadFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

std::string WrittenText(const hostsim::PartLibrary& library, const fs::path& file) {
    hostsim::writeLibraryFile(library, file);
    return testsupport::ReadFile(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path input = fuzzsupport::Scratch().Write("Fuzz.lib", fuzzsupport::InputText(data, size));
    hostsim::PartLibrary library;
    try {
        library = hostsim::readLibraryFile(input);
    } catch (const hostsim::SheetError&) {
        return 0; // refused with a message naming the file, the place and the fault
    }
    const fs::path saved = fuzzsupport::Scratch().File("Saved.lib");
    const std::string text = WrittenText(library, saved);
    const std::string again = WrittenText(hostsim::readLibraryFile(saved), saved);
    fuzzsupport::Require(again == text, "a written library reads back without loss");
    return 0;
}
