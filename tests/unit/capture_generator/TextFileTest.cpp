/*
 * Tests the text file writer and reader on files in a scratch folder of each test's own. The
 * writer must end every line with CR LF. The reader must return lines whole, whatever their length
 * or line end. A failure to open or to flush must raise the input/output error.
 */
#include "ScratchFolder.h"

#include "capture/Sch2ScptTextFile.h"
#include "hostkit/EInOutError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace snapscribe {
namespace {

namespace fs = std::filesystem;

class TextFiles : public ::testing::Test {
protected:
    std::string PathOf(const char* name) const { return folder_.PathOf(name); }
    static std::string Contents(const std::string& path) { return test::TScratchFolder::Contents(path); }

private:
    test::TScratchFolder folder_;
};

TEST_F(TextFiles, WritesCrLfLineEnds) {
    TTextFileWriter out(PathOf("a.txt"));
    out.WriteLine("one");
    out.Write("  ");
    out.WriteLine("");
    out.Close();
    // WriteLine("") after Write("  ") ends the partial line, so the second line holds just the two
    // spaces.
    EXPECT_EQ(Contents(PathOf("a.txt")), "one\r\n  \r\n");
}

// Lines are read whole, whatever their length or line end: a cut would corrupt the statements they hold.
TEST_F(TextFiles, ReadsLinesWholeWithAnyLineEnd) {
    const std::string longLine(70000, 'x');
    // The "\n\r\n" gives "lf" and then an empty line, and "last" is still read though it has no
    // line end.
    std::ofstream(PathOf("b.txt"), std::ios::binary) << "crlf\r\n" << longLine << "\nlf\n\r\nlast";
    TTextFileReader in(PathOf("b.txt"));
    std::vector<std::string> lines;
    for (std::string line; in.ReadLine(line);)
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"crlf", longLine, "lf", "", "last"}));
}

TEST_F(TextFiles, FailuresRaiseTheInputOutputError) {
    EXPECT_THROW(TTextFileWriter(PathOf("missing/a.txt")), hostkit::EInOutError);
    EXPECT_THROW(TTextFileReader(PathOf("missing.txt")), hostkit::EInOutError);
    // Guarded because the device may be absent; opening it must succeed and the failure must come
    // only at Close.
    if (fs::exists("/dev/full")) {
        TTextFileWriter full("/dev/full");
        full.WriteLine("no room");
        EXPECT_THROW(full.Close(), hostkit::EInOutError);
    }
}

} // namespace
} // namespace snapscribe
