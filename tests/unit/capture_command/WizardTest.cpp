// The wizard on its own: the record it fills, the host's answers it reads, its pages as drawn while played.
#include "CaptureFixture.h"

#include "capture/CreateSchMacro.h"
#include "capture/Wizard.h"
#include "hostkit/HostText.h"
#include "platform/Sound.h"
#include "platform/SystemColors.h"
#include "platform/forms/ScriptedDriver.h"
#include "tests/ReadFile.h"

namespace snapscribe::testing {
namespace {

// Digits are read after an optional sign up to the first other character, and "$", "0x" or "x"
// start hexadecimal digits. So "$1F" gives 31, and "x1g" stops at g with 1. A leading blank gives
// 0, and values beyond 32 bits stop at the nearest limit.
TEST(LeadingIntegerTest, ReadsTheNumberTheTextStartsWith) {
    const struct {
        const char* Text;
        std::int32_t Value;
    } cases[] = {
        {"12ab", 12},
        {"-40", -40},
        {"+7", 7},
        {"", 0},
        {"ab", 0},
        {"$1F", 31},
        {"0x10", 16},
        {"x1g", 1},
        {"-$10", -16},
        {" 5", 0},
        {"99999999999", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingInteger(c.Text), c.Value) << '"' << c.Text << '"';
}

// Adds a Run helper that plays a form script while RunWizard runs.
class WizardTest : public CaptureFixture {
protected:
    // Runs the wizard for Record with Script; answers RunWizard's answer.
    bool Run(TSetUpInfo& record, const std::string& script) {
        // The callback handed to Play captures nothing, so the record and the answer pass through
        // these statics: target is set before Play and answer is read after it.
        static TSetUpInfo* target;
        static bool answer;
        target = &record;
        Play(script, [] { answer = RunWizard(target); });
        return answer;
    }
};

TEST_F(WizardTest, HostAnswersAreReadLeniently) {
    // A host that confirms in lower case and writes a coordinate with trailing letters.
    host->processes().add("Sch:AskForXYLocation", [](hostsim::ProcessRequest& request) {
        // Replacing the host's point request means no point is queued below. The lower-case "true"
        // must still confirm, and "12ab" must read as 12.
        hostkit::CopyToHostBuffer(request.Buffer, request.Size, "LocationX=12ab | LocationY=-40 | Result=true");
        return true;
    });
    host->input().pushRegion({{50, 50}, {250, 150}});
    TSetUpInfo record;
    const auto script = folder / "lenient.bas";
    // After the name is set, four Next clicks pass the region page, take the point from the reply
    // above, reach the finish page and finish.
    ASSERT_TRUE(Run(record, "click Button_Next\nset ebMacroFileName " + script.string() +
                                "\nclick Button_Next\nclick Button_Next\nclick Button_Next\nclick Button_Next\n"));
    EXPECT_EQ(record.LocationX, 12);
    EXPECT_EQ(record.LocationY, -40);
    EXPECT_EQ(record.MacroFileName, script.string());
    // The view box is never touched, so its preset reaches the record on finishing; a cancelled
    // wizard leaves DocumentView false, as the next test shows.
    EXPECT_TRUE(record.DocumentView);
}

TEST_F(WizardTest, UnconfirmedPointKeepsTheWizardOnItsPage) {
    host->processes().add("Sch:AskForXYLocation", [](hostsim::ProcessRequest& request) {
        // Result=False leaves the point unconfirmed, so the third Next stays on the point page and
        // Cancel ends the wizard with false.
        hostkit::CopyToHostBuffer(request.Buffer, request.Size, "LocationX=5 | Result=False");
        return true;
    });
    host->input().pushRegion({{50, 50}, {250, 150}});
    TSetUpInfo record;
    EXPECT_FALSE(Run(record, "click Button_Next\nset ebMacroFileName " + (folder / "x.bas").string() +
                                 "\nclick Button_Next\nclick Button_Next\nclick Button_Next\nclick Button_Cancel\n"));
    // LocationX stays 0 even though the reply carried 5.
    EXPECT_EQ(record.LocationX, 0) << "a cancelled wizard leaves the record as preset";
    EXPECT_FALSE(record.DocumentView);
}

TEST_F(WizardTest, LanguageSwitchRewritesTheMacroExtensionAndStoresTheChoice) {
    host->input().pushRegion({{50, 50}, {250, 150}});
    host->input().pushPoint({0, 0});
    TSetUpInfo record;
    // No macro name is typed, so the record gets the name the wizard proposes.
    ASSERT_TRUE(Run(record, "click rbClientPascal\nclick Button_Next\nclick Button_Next\nclick "
                            "Button_Next\nclick Button_Next\ncheck cbRunMacro on\ncheck cbLoadMacro off\n"
                            "click Button_Next\n"));
    EXPECT_EQ(record.MacroType, "ClientPascal");
    // Choosing Pascal gives the proposed name the extension .TRP while keeping the sheet's stem.
    EXPECT_EQ(std::filesystem::path(record.MacroFileName).extension(), ".TRP");
    EXPECT_EQ(std::filesystem::path(record.MacroFileName).stem(), sheetFile.stem());
    EXPECT_TRUE(record.RunMacro);
    EXPECT_FALSE(record.LoadMacro);
}

TEST_F(WizardTest, EmptyNamesBeepAndFocusTheEmptyBox) {
    TSetUpInfo record;
    // The wizard is driven directly, without Play; page 1 is the names page.
    TWizard wizard(&record);
    wizard.LoadSettings();
    wizard.Load();
    wizard.Notebook_Wizard.SetPageIndex(1);
    // Each box is blanked alone and restored afterwards, so the other box's blank cannot be the
    // one caught.
    for (auto* box : {wizard.ebSchematicFileName, wizard.ebMacroFileName}) {
        const std::string kept = box->Text();
        // Blanks alone count as empty.
        box->SetText("   ");
        const int beeps = platform::BeepCount();
        wizard.NextButtonClick();
        EXPECT_EQ(platform::BeepCount(), beeps + 1) << box->Name();
        EXPECT_TRUE(box->Focused()) << box->Name();
        EXPECT_EQ(wizard.Notebook_Wizard.PageIndex(), 1);
        box->SetText(kept);
    }
}

TEST_F(WizardTest, ButtonsFollowThePage) {
    TSetUpInfo record;
    TWizard wizard(&record);
    // LoadSettings is not called here; after OnShowForm, Back is hidden on the first page.
    wizard.Load();
    wizard.OnShowForm();
    EXPECT_FALSE(wizard.Button_Prev.Visible());
    for (int page = 1; page <= 4; ++page) {
        wizard.Notebook_Wizard.SetPageIndex(page - 1);
        wizard.Notebook_Wizard.SetPageIndex(page);
        wizard.PrevButtonClick();
        EXPECT_EQ(wizard.Notebook_Wizard.PageIndex(), page - 1);
        // Back shows on every page but the first, and stepping back, even from page 4, puts "&Next
        // >" on the Next button.
        EXPECT_EQ(wizard.Button_Prev.Visible(), page - 1 != 0);
        EXPECT_EQ(wizard.Button_Next.Caption(), "&Next >");
    }
    wizard.Notebook_Wizard.SetPageIndex(3);
    wizard.NextButtonClick(); // the point page without a view stays
    EXPECT_EQ(wizard.Notebook_Wizard.PageIndex(), 3);
}

TEST_F(WizardTest, PagesAreDrawnAtTheirDesignedGeometryWithRecolouredPictures) {
    TSetUpInfo record;
    TWizard wizard(&record);
    wizard.LoadSettings();
    wizard.Load();
    wizard.OnShowForm();
    // The client area is 500 by 317.
    EXPECT_EQ(wizard.ClientWidth(), 500);
    EXPECT_EQ(wizard.ClientHeight(), 317);
    const struct {
        const char* Image;
        int Width, Height;
    } pictures[] = {
        {"Image1", 100, 100}, {"Image2", 70, 90}, {"Image7", 70, 90}, {"Image8", 70, 90}, {"Image6", 200, 250}};
    // The corner pixel of every picture but Image6 must take the system's button face colour;
    // Image6 is checked only for size.
    const platform::Color face = platform::GetSystemColor(platform::SystemColor::ButtonFace);
    for (const auto& p : pictures) {
        auto* image = dynamic_cast<platform::forms::Image*>(wizard.Find(p.Image));
        ASSERT_NE(image, nullptr) << p.Image;
        EXPECT_EQ(image->Picture().Width(), p.Width);
        EXPECT_EQ(image->Picture().Height(), p.Height);
        if (std::string(p.Image) != "Image6") {
            EXPECT_EQ(image->Picture().Pixel(0, 0), face) << p.Image << ": the background takes the button face";
        }
    }
}

// The pictures of the wizard come from playing it as a user does: each page as the user leaves it, with the
// buttons it really has, and the message boxes that come up on the way. TESSELLON_SNAPSHOT_FOLDER keeps them to
// look at.
TEST_F(WizardTest, PlayedAsAUserEachPageIsPicturedAsTheUserLeavesIt) {
    CopyTemplates();
    // An existing file under this name brings up the overwrite box pictured third.
    const auto script = writeFile("an-earlier-capture-of-the-amplifier-input-stage.bas", "old contents");
    const std::filesystem::path album = TESSELLON_SNAPSHOT_FOLDER;
    // The folder is emptied first so that it holds only this run's pictures.
    std::filesystem::remove_all(album);
    std::filesystem::create_directories(album);
    host->input().pushRegion({{50, 50}, {250, 150}});
    host->input().pushPoint({100, 100});
    auto player = std::make_unique<platform::forms::ScriptedDriver>(
        "click Button_Next\nset ebMacroFileName " + script.string() +
        "\nclick Button_Next\nanswer OK\nclick Button_Next\nclick Button_Next\ncheck cbLoadMacro off\n"
        "click Button_Next\nanswer OK\n");
    player->KeepPictures(album.string());
    // A reference is kept because the driver is moved into ScopedDriver below; Pictures is read
    // inside the block while that driver is still set.
    const platform::forms::ScriptedDriver& played = *player;
    std::vector<std::string> pictures;
    {
        platform::forms::ScopedDriver driver(std::move(player));
        // Runs the whole command with a null first argument and an empty second one.
        CreateSchMacroCommand(nullptr, "");
        pictures = played.Pictures();
    }
    // Pictures are expected in the order shown, one per page left and one per box. Shown and
    // Hidden are texts the SVG must and must not hold, with < and > written as &lt; and &gt;, and
    // ">Next &gt;<" matches the caption as a whole text. The finish page shows Finish in place of
    // Next.
    const struct {
        const char* Name;
        std::vector<const char*> Shown, Hidden;
    } expected[] = {
        {"01-Wizard-PgSelectLanguage.svg", {">Next &gt;<", ">Cancel<"}, {"&lt; Back", "Finish"}},
        {"02-Wizard-PgPromptInputOutpuFileNames.svg", {"&lt; Back", ">Next &gt;<", "clip-path"}, {"Finish"}},
        {"03-MessageDlg.svg", {"already exists"}, {}},
        {"04-Wizard-PgSelectRegionToCapture.svg", {"&lt; Back", ">Next &gt;<"}, {"Finish"}},
        {"05-Wizard-PgSelectReferencePoint.svg", {"&lt; Back", ">Next &gt;<"}, {"Finish"}},
        {"06-Wizard-PgFinish.svg", {"&lt; Back", ">Finish<"}, {"Next &gt;"}},
        {"07-EDAClientMessageForm.svg", {"successfully created"}, {}},
    };
    // The count is asserted first so that expected can be indexed for each picture.
    ASSERT_EQ(pictures.size(), std::size(expected));
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(pictures[i]);
        EXPECT_EQ(std::filesystem::path(pictures[i]).filename().string(), expected[i].Name);
        const std::string svg = testsupport::ReadFile(pictures[i]);
        for (const char* text : expected[i].Shown)
            EXPECT_NE(svg.find(text), std::string::npos) << text;
        for (const char* text : expected[i].Hidden)
            EXPECT_EQ(svg.find(text), std::string::npos) << text;
    }
}

} // namespace
} // namespace snapscribe::testing
