// Open and save dialogs through the system's common file dialogs.
#include "WindowTesting.h"
#include "platform/forms/ScriptedDriver.h"
#include "platform/win32/forms/Win32Driver.h"
#include "platform/win32/forms/Win32FileDialog.h"

#include <commdlg.h>
#include <gtest/gtest.h>

using namespace platform::forms;
using namespace forms_win32_testing;
using platform::forms::win32::CommonDialogParameters;
using platform::forms::win32::DescribeCommonDialog;

namespace {

// The '|' filter becomes NUL-separated pairs ending in a double NUL, 40 bytes here, hence the
// explicit length. A full file name is split into folder and name. Only the options set on the
// model show up among the flags checked.
TEST(CommonFileDialog, TakesTheModelsFilterFolderFileNameTitleAndOptions) {
    SaveDialog save("SaveDialog1");
    save.Filter = "Client Basic|*.bas|Client Pascal|*.trp";
    save.DefaultExt = "bas";
    save.Title = "Save the macro";
    save.FileName = "C:\\work\\out\\capture.bas";
    save.Options = ofHideReadOnly | ofPathMustExist;
    const CommonDialogParameters p = DescribeCommonDialog(save);
    EXPECT_EQ(p.Filter, std::string("Client Basic\0*.bas\0Client Pascal\0*.trp\0\0", 40));
    EXPECT_EQ(p.InitialDir, "C:\\work\\out");
    EXPECT_EQ(p.FileName, "capture.bas");
    EXPECT_EQ(p.Title, "Save the macro");
    EXPECT_EQ(p.DefaultExt, "bas");
    EXPECT_EQ(p.Flags & (OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST),
              DWORD(OFN_HIDEREADONLY | OFN_PATHMUSTEXIST));

    OpenDialog open("OpenDialog1");
    open.FileName = "sheet.sch";
    open.InitialDir = "C:\\sheets";
    open.Options = ofFileMustExist;
    const CommonDialogParameters q = DescribeCommonDialog(open);
    EXPECT_EQ(q.Filter, "");
    EXPECT_EQ(q.InitialDir, "C:\\sheets"); // the folder named wins over none in the file name
    EXPECT_EQ(q.FileName, "sheet.sch");
    EXPECT_EQ(q.Flags & (OFN_HIDEREADONLY | OFN_FILEMUSTEXIST), DWORD(OFN_FILEMUSTEXIST));
}

// An open dialog for schematic files that must exist, played by Script on the system's dialog.
bool Choose(OpenDialog& open, const std::string& script) {
    // Win32Driver plays the script on the system's own dialog; the driver lasts only for this one
    // Execute.
    ScopedDriver driver(std::make_unique<win32::Win32Driver>(ActionScript(script)));
    return open.Execute();
}

// Requiring both path and file to exist is what makes the system dialog refuse a missing name.
OpenDialog SchematicOpener() {
    OpenDialog open("OpenDialog1");
    open.Filter = "Schematic files|*.sch";
    open.DefaultExt = "sch";
    open.Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist;
    return open;
}

// "choose" names no extension, so the dialog appends DefaultExt and FileName becomes
// amplifier.sch. Escape returns false and leaves FileName empty.
TEST(CommonFileDialog, AScriptChoosesOrCancelsOnTheSystemsDialog) {
    const ScratchFolder folder;
    const std::string sheet = folder.MakeFile("amplifier.sch");
    OpenDialog open = SchematicOpener();
    ASSERT_TRUE(Choose(open, "choose " + folder.Path() + "\\amplifier")); // the default extension is added
    EXPECT_STREQ(open.FileName.c_str(), sheet.c_str());
    open.FileName.clear();
    EXPECT_FALSE(Choose(open, "key Escape"));
    EXPECT_EQ(open.FileName, "");
}

// With ofFileMustExist, the system dialog would reject missing.sch and stay open. The driver must
// raise ScriptError rather than hang.
TEST(CommonFileDialog, ANameTheDialogWouldRefuseIsAScriptErrorNotADialogLeftWaiting) {
    const ScratchFolder folder;
    OpenDialog open = SchematicOpener();
    EXPECT_THROW(Choose(open, "choose " + folder.Path() + "\\missing.sch"), ScriptError);
}

} // namespace
