// Sheet files: read and written without loss, and a malformed file refused with the file, the place and the fault,
// leaving nothing behind.
#include <csignal>
#include <fstream>
#include <sstream>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "hostsim/plexa/ObjectCodec.h"
#include "hostsim/plexa/SheetFile.h"
#include "hostsim/sheetgen/SheetGenerator.h"
#include "tests/ReadFile.h"
#include "tests/TestFolderName.h"
#include "tests/unit/hostsim/StoreFixture.h"

namespace hostsim::test {
namespace {

// Fixture giving each test its own temporary root. The root holds a library folder with a copy of
// the shipped parts.lib, and beside it an examples folder where the sheets are written. The store
// and its reset, open, save and find calls come from StoreTest.
class SheetFileTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The random seed is part of the prefix passed to CurrentTestFolderName, so the folder
        // name changes with the seed gtest runs under.
        root = std::filesystem::temp_directory_path() /
               testsupport::CurrentTestFolderName(
                   "sheetfile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-");
        // copy_file at the end of SetUp does not create parent directories, so the library folder
        // must exist before the copy.
        std::filesystem::create_directories(root / "library");
        // Sheets sit beside the library folder, as the examples do.
        folder = root / "examples";
        std::filesystem::create_directories(folder);
        // The copied library sits one level up from the sheets' folder, which is why a sheet
        // written beside the examples names it as "../library/parts.lib".
        std::filesystem::copy_file(sourceDir() / "data/library/parts.lib", root / "library/parts.lib");
    }
    void TearDown() override {
        // The base teardown runs first, while the files under root still exist; only then is the
        // whole tree removed.
        StoreTest::TearDown();
        std::filesystem::remove_all(root);
    }

    std::filesystem::path write(const std::string& name, const std::string& content) const {
        const auto file = folder / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // file is complete before its path is returned, and an existing file of that name is
        // overwritten.
        std::ofstream(file) << content;
        return file;
    }

    // Every object as the file codec sees it: equal lists mean nothing was lost.
    static Json content(const Document& document) {
        // Objects are listed in the order document.objects() gives, so a reordered sheet compares
        // unequal even when every object survived.
        Json objects = Json::array();
        for (const auto& object : document.objects())
            objects.push_back(writeObject(*object, document.library()));
        return objects;
    }

    std::filesystem::path root;
    std::filesystem::path folder;
};

// Each source is copied to in.sch, opened, saved to out.sch and reopened. The codec content and
// the options must match the first read, and a second save must equal the first byte for byte, so
// writing is stable as well as lossless.
TEST_F(SheetFileTest, ExamplesAndGeneratedSheetsSurviveARoundTrip) {
    generateSheet(shippedLibraryFile(), {60, 7, true}, folder / "generated.sch");
    // find's result is dereferenced unchecked, so the generated sheet must already be held by the
    // store here; saving it writes it in the store's own form.
    store().save(*store().find(folder / "generated.sch"), folder / "generated.sch");
    for (const auto& file : {example("amplifier.sch"), example("board.sch"), folder / "generated.sch"}) {
        // Every pass starts from an empty store, and in.sch is reused as the name for every
        // source.
        store().reset();
        // overwrite_existing is needed because in.sch already exists from the previous pass.
        std::filesystem::copy_file(file, folder / "in.sch", std::filesystem::copy_options::overwrite_existing);
        const Document& first = store().open(folder / "in.sch");
        store().save(first, folder / "out.sch");
        const std::string written = testsupport::ReadFile(folder / "out.sch");
        // Content and options are copied out before the reset, so the comparisons below never use
        // first after the store has been emptied.
        const Json before = content(first);
        const DocumentOptions options = first.options();
        store().reset();
        const Document& second = store().open(folder / "out.sch");
        EXPECT_EQ(before, content(second)) << file;
        EXPECT_TRUE(options == second.options()) << file;
        store().save(second, folder / "again.sch");
        // written was read before out.sch was reopened, so this compares the save of the reread
        // document with the first save.
        EXPECT_EQ(written, testsupport::ReadFile(folder / "again.sch")) << file;
    }
}

// A sheet saved two folders deeper and one saved beside the original must both reopen with the
// same number of library components. This means the library reference is recomputed for the new
// location rather than copied as text.
TEST_F(SheetFileTest, ASheetWrittenElsewhereStillFindsItsLibrary) {
    std::filesystem::copy_file(example("amplifier.sch"), folder / "amplifier.sch");
    // elsewhere is root/out/deeper, two levels below root, so the relative path to root/library
    // differs from the "../library" the examples use.
    const std::filesystem::path elsewhere = folder.parent_path() / "out" / "deeper";
    std::filesystem::create_directories(elsewhere);
    for (const auto& file : {elsewhere / "copy.sch", folder / "same.sch"}) {
        store().reset();
        const size_t components = store().open(folder / "amplifier.sch").library().components.size();
        // The count must be positive, so the equality below cannot pass with both libraries empty.
        ASSERT_GT(components, 0u);
        store().save(*store().find(folder / "amplifier.sch"), file);
        store().reset();
        EXPECT_EQ(components, store().open(file).library().components.size()) << file;
    }
    // The quotes are part of the search text: the reference must be written as this exact JSON
    // string.
    EXPECT_NE(std::string::npos, testsupport::ReadFile(folder / "same.sch").find("\"../library/parts.lib\""))
        << "a sheet written beside the one read names its library as that one does";
}

// Fields that only host calls set are given non-default values on a part, an arc and the options.
// The sheet is saved over its own file and reopened, and every value must come back.
TEST_F(SheetFileTest, ValuesOnlyTheHostCallsExchangeAreKept) {
    std::filesystem::copy_file(example("board.sch"), folder / "board.sch");
    Document& board = store().open(folder / "board.sch");
    SheetObject& part = find(board, Kind::Part, "U1A");
    part.selection = 2;
    part.tag = -5;
    part.part->extraTexts[7] = "last";
    part.part->extraValue3 = 123456;
    part.part->component.configuration = "cfg";
    // Index 15 is the last of the at most 16 descriptions a part may have, as a malformed case
    // below checks.
    part.part->descriptions[15]->text = "sixteenth";
    part.part->designator->location = {1, 2};
    part.part->pins[0]->pin->hiddenNetName = "NET";
    SheetObject& arc = find(board, Kind::Arc);
    arc.startAngle = *Real48::fromDouble(12.345678);
    board.options().fontName = "Mono";
    // The angle is kept as a Real48, so the round trip is compared on the six-byte value itself,
    // not on a double converted back.
    const Real48 angle = arc.startAngle;
    const Json before = content(board);
    store().save(board, folder / "board.sch");
    store().reset();
    const Document& again = store().open(folder / "board.sch");
    EXPECT_EQ(before, content(again));
    EXPECT_EQ("Mono", again.options().fontName);
    EXPECT_EQ(angle, find(again, Kind::Arc).startAngle);
}

// One malformed sheet: its content, plus two texts that must each appear somewhere in the error
// message, naming the place and the fault.
struct Malformed {
    const char* content;
    const char* place;
    const char* fault;
};

class MalformedSheetTest : public SheetFileTest, public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedSheetTest, IsRefusedNamingFilePlaceAndFault) {
    const auto file = write("bad.sch", GetParam().content);
    try {
        store().open(file);
        // FAIL() is fatal and returns from the test body, so the emptiness check below is only
        // reached after a refusal.
        FAIL() << "read a malformed sheet";
    } catch (const SheetError& error) {
        const std::string message = error.what();
        EXPECT_NE(std::string::npos, message.find(file.string())) << message;
        EXPECT_NE(std::string::npos, message.find(GetParam().place)) << message;
        EXPECT_NE(std::string::npos, message.find(GetParam().fault)) << message;
    }
    // A refused open must leave the store with no documents at all.
    EXPECT_TRUE(store().documents().empty()) << "nothing half-loaded";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MalformedSheetTest,
    ::testing::Values(
        Malformed{"{\n  \"objects\": [\n    {\"kind\": \"wire\",, }\n  ]\n}", "line 3, column 21", "syntax error"},
        Malformed{"", "line 1, column 1", "unexpected end of input"}, Malformed{"[]", ": /:", "expected an object"},
        Malformed{"{\"options\": {\"title\": \"1e999\",\n \"gridSize\": 1e999}, \"objects\": []}", "line 2, column 14",
                  "a number is out of range"},
        Malformed{"{\"options\": {}}", ": /:", "needs an \"objects\" list"},
        Malformed{"{\"objects\": [{\"kind\": \"wire\"}, {\"kind\": \"gizmo\"}]}", "/objects/1/kind", "\"gizmo\""},
        Malformed{"{\"objects\": [{\"location\": [0, 0]}]}", "/objects/0", "has no \"kind\""},
        Malformed{"{\"objects\": [{\"kind\": \"pin\"}]}", "/objects/0/kind", "not a kind of object a sheet holds"},
        Malformed{"{\"objects\": [{\"kind\": \"wire\", \"lineWidth\": 256}]}", "/objects/0/lineWidth",
                  "an integer from 0 to 255"},
        Malformed{"{\"objects\": [{\"kind\": \"junction\", \"location\": [1]}]}", "/objects/0/location",
                  "expected a point [x, y]"},
        Malformed{"{\"objects\": [{\"kind\": \"junction\", \"location\": [1, 2147483648]}]}", "/objects/0/location/1",
                  "a 32-bit integer"},
        Malformed{"{\"objects\": [{\"kind\": \"wire\", \"vertices\": [[0, 0], \"x\"]}]}", "/objects/0/vertices/1",
                  "expected a point"},
        Malformed{"{\"objects\": [{\"kind\": \"netLabel\", \"txt\": \"A\"}]}", "/objects/0/txt",
                  "unknown field \"txt\""},
        Malformed{"{\"objects\": [{\"kind\": \"arc\", \"startAngle\": \"90\"}]}", "/objects/0/startAngle",
                  "six-byte real"},
        Malformed{"{\"objects\": [{\"kind\": \"part\", \"designator\": {\"text\": 5}}]}", "/objects/0/designator/text",
                  "expected a text"},
        Malformed{"{\"objects\": [{\"kind\": \"part\", \"descriptions\": [{},{},{},{},{},{},{},{},{},{},{},{},{},{},"
                  "{},{},{}]}]}",
                  "/objects/0/descriptions", "at most 16"},
        Malformed{"{\"options\": {\"gridSize\": \"ten\"}, \"objects\": []}", "/options/gridSize", "32-bit integer"},
        Malformed{"{\"version\": 2, \"objects\": []}", "/version", "reads version 1"},
        Malformed{"{\"library\": \"missing.lib\", \"objects\": []}", "/library", "missing.lib: cannot be opened"},
        Malformed{"{\"library\": {\"components\": [{\"libReference\": \"A\"}, {\"libReference\": \"a\"}]}, "
                  "\"objects\": []}",
                  "/library/components/1", "is there twice"},
        Malformed{"{\"library\": {\"components\": [{\"libReference\": \"A\", \"parts\": [{\"items\": [{\"kind\": "
                  "\"part\"}]}]}]}, \"objects\": []}",
                  "/library/components/0/parts/0/items/0/kind", "library part is drawn with"}));

// Hostile content: refused with a message that quotes at most an excerpt, and no reader recursing without bound.
struct Hostile {
    // Used as the gtest name of each case, via the lambda at the end of the instantiation.
    const char* name;
    std::string content;
    const char* fault;
};

class HostileSheetTest : public SheetFileTest, public ::testing::WithParamInterface<Hostile> {};

// The message must contain the fault yet stay under the path length plus 200 characters, so a
// megabyte of input is never copied into it whole. Failure output is cut to 400 characters for the
// same reason.
TEST_P(HostileSheetTest, IsRefusedWithAShortMessage) {
    const auto file = write("hostile.sch", GetParam().content);
    try {
        store().open(file);
        FAIL() << "read a hostile sheet";
    } catch (const SheetError& error) {
        const std::string message = error.what();
        EXPECT_NE(std::string::npos, message.find(GetParam().fault)) << message.substr(0, 400);
        EXPECT_LT(message.size(), file.string().size() + 200) << message.substr(0, 400);
    }
    EXPECT_TRUE(store().documents().empty());
}

std::string repeated(const std::string& piece, size_t times) {
    std::string text;
    // Reserving the final size avoids regrowth across a million appends; zero times gives an empty
    // string.
    text.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Huge repeats make inputs of a megabyte or more; Deep is far beyond the 64 levels the reader
// allows.
constexpr size_t Huge = 1'000'000;
constexpr size_t Deep = 50'000;

// In the first case, the location value starts at column 47. The outer object, the objects array
// and its object already take three levels, so the 62nd "[" opens level 65 at column 47 + 61 =
// 108, where reading stops. The other cases expect only the start of an excerpt followed by "...",
// or no excerpt.
INSTANTIATE_TEST_SUITE_P(
    Faults, HostileSheetTest,
    ::testing::Values(
        Hostile{"DeepArrayForAPoint",
                "{\"objects\": [{\"kind\": \"junction\", \"location\": " + repeated("[", Deep) + repeated("]", Deep) +
                    "}]}",
                "line 1, column 108: arrays and objects are nested more than 64 levels deep"},
        Hostile{"DeepObjectsForAnOption",
                "{\"options\": {\"title\": " + repeated("{\"a\": ", Deep) + "1" + repeated("}", Deep) +
                    "}, \"objects\": []}",
                "nested more than 64 levels deep"},
        Hostile{"HugeArrayForAText",
                "{\"objects\": [{\"kind\": \"part\", \"designator\": {\"text\": [" + repeated("1,", Huge) + "1]}}]}",
                "/objects/0/designator/text: expected a text, found [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1..."},
        Hostile{"HugeTextForANumber",
                "{\"options\": {\"gridSize\": \"" + repeated("\u00e9", Huge) + "\"}, \"objects\": []}",
                "/options/gridSize: expected a 32-bit integer, found \"\u00e9"},
        Hostile{"UnterminatedHugeText", "{\"objects\": [\"" + repeated("x", Huge), "missing closing quote"}),
    [](const ::testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

// The starting file is 15 bytes, so this soft limit keeps it valid. The save of the document with
// a junction added is expected to go past it.
constexpr rlim_t FewBytes = 16;

// A save that fails partway must leave the old file unchanged and no temporary file behind. A save
// into a folder that does not exist must throw as well.
TEST_F(SheetFileTest, AFailedWriteLeavesThePreviousFile) {
    const auto file = write("keep.sch", "{\"objects\": []}");
    Document& document = store().open(file);
    document.add(makeObject(Kind::Junction));
    {
        // Files of this process may hold a few bytes only: the write fails midway, as on a full disk.
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered and the hard limit is kept, so the soft limit can be
        // raised back to its old value below.
        const rlimit small{FewBytes, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        EXPECT_THROW(store().save(document, file), SheetError);
        // The limit and the signal handler are restored right after the save, so later file writes
        // in this process are not cut short.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previousSignal);
    }
    EXPECT_EQ("{\"objects\": []}", testsupport::ReadFile(file));
    // The folder must hold keep.sch alone.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(folder), {})) << "no temporary file left";
    EXPECT_THROW(store().save(document, folder / "no/such/folder/x.sch"), SheetError);
}

} // namespace
} // namespace hostsim::test
