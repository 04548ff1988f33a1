// The dialog bases: help-id maps, F1 and help-button help with redirection to other servers' help files,
// placement and ownership of server dialogs, their theme and restyling.
#include "KitFixture.h"

#include "platform/SystemInfo.h"
#include "platform/forms/Application.h"
#include "platform/forms/Containers.h"
#include "platform/forms/Controls.h"

using namespace platform::forms;
using platform::HelpRequest;

namespace hostkit::testing {
namespace {

// The shape of the capture wizard: a notebook page with a check box, and a cancel button.
struct Wizard : TServerDialog {
    // The help keys the tests expect, Dlg_Wizard and Dlg_Wizard_cbRunMacro, join the form name and
    // the check box name. The cancel button's mrCancel and cancel flag let "key Escape" end the
    // showing.
    Wizard() : TServerDialog("Wizard", "TWizard") {
        SetBorderStyle(BorderStyle::Dialog);
        SetClientSize(500, 317);
        auto& book = Add<Notebook>("Notebook_Wizard");
        book.SetBounds(0, 0, 500, 275);
        book.AddPage("PgFinish").Add<CheckBox>("cbRunMacro").SetBounds(290, 111, 80, 17);
        auto& cancel = Add<Button>("Button_Cancel");
        cancel.SetBounds(401, 286, 89, 25);
        cancel.SetModalResult(mrCancel);
        cancel.SetCancel(true);
    }
};

// The shape of the router's options dialog: a page control round a group box, OK outside it.
struct OptionsForm : TServerDialog {
    Control& Clearance;
    Control& Caption;
    // Members are initialised in declaration order. Clearance's initialiser builds the page
    // control, sheet and group, so Caption's Find("GroupBox1") runs after it and takes the group's
    // first control, the Label4 label. Declaring Caption first would make Find return null.
    OptionsForm()
        : TServerDialog("OptionsForm1", "TOptionsForm"), Clearance(AddGroup().Add<Edit>("ClearanceEditBox")),
          Caption(*Find("GroupBox1")->Controls().front()) {
        Add<Button>("OKButton").SetModalResult(mrOk);
    }

private:
    GroupBox& AddGroup() {
        auto& pages = Add<PageControl>("PageControl1");
        pages.SetBounds(8, 8, 251, 179);
        auto& group = pages.AddSheet("TabSheet1", "Options").Add<GroupBox>("GroupBox1");
        group.Add<Label>("Label4").SetCaption("Clearance");
        return group;
    }
};

class ContextHelp : public KitTest {};

// Clicking the check box and then pressing F1 yields exactly one HelpContext request, id 120 from
// the main id file. F1Pressed is cleared again once the help is shown.
TEST_F(ContextHelp, F1AnywhereInTheWizardOpensItsFormTopicOnce) {
    WriteHelpFile("Snapscribe.id", "Dlg_Wizard=120\r\n");
    Wizard wizard;
    Play("click cbRunMacro\nkey F1\nkey Escape");
    wizard.ShowModal();
    EXPECT_EQ(platform::HelpRequests(),
              (std::vector<HelpRequest>{{client_.HelpWindow, HelpPath("Snapscribe.hlp"), platform::HelpContext, 120}}));
    EXPECT_FALSE(wizard.F1Pressed);
}

// The check box's key maps to "x,Sch:PlaceWire". The client names the server file for that topic,
// and the base name of that file picks the .id and .hlp in the help folder. The topic becomes the
// key Sch_PlaceWire, which gives 77. A popup position request comes first, and the status text is
// cleared once with (-1, "").
TEST_F(ContextHelp, TheHelpButtonFollowsARedirectionToTheServerTheClientNames) {
    WriteHelpFile("Snapscribewth.id", "Dlg_Wizard_cbRunMacro=x,Sch:PlaceWire\n");
    WriteHelpFile("Plexa.hlp", "");
    WriteHelpFile("Plexa.id", "Sch_PlaceWire=77\n");
    ServerFiles()["Sch:PlaceWire"] = "/opt/tessellon/Plexa.dll";
    Wizard wizard;
    Play("help cbRunMacro\nclose");
    wizard.ShowModal();
    const platform::Rect box = wizard.Find("cbRunMacro")->ScreenRect();
    // Packs the check box's screen centre with x in the low word and y in the high word, the form
    // the popup position takes. For example, a centre of (300, 200) gives 300 | 200 << 16.
    const std::uintptr_t at =
        std::uint16_t((box.Left + box.Right) / 2) | (std::uint16_t((box.Top + box.Bottom) / 2) << 16);
    EXPECT_EQ(platform::HelpRequests(),
              (std::vector<HelpRequest>{{client_.MainWindow, HelpPath("Plexa.hlp"), platform::HelpSetPopupPos, at},
                                        {client_.MainWindow, HelpPath("Plexa.hlp"), platform::HelpContextPopup, 77}}));
    EXPECT_EQ(client_.StatusTexts, (std::vector<std::pair<std::int32_t, std::string>>{{-1, ""}}));
}

// With no id files at all, F1 falls back to popup context 1 from a fixed file in the help folder.
// That request follows the usual popup position request.
TEST_F(ContextHelp, WithoutHelpFilesF1ShowsTheMasterPopup) {
    Wizard wizard;
    Play("key F1\nclose");
    wizard.ShowModal();
    const auto requests = platform::HelpRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Command, platform::HelpSetPopupPos);
    EXPECT_EQ(requests[1],
              (HelpRequest{client_.MainWindow, HelpPath("ridadedira.zid"), platform::HelpContextPopup, 1}));
}

// The first two lookups find Dlg_TabSheet1 (33): one from a control outside the page control, the
// other from an edit inside the group. Emptying ControlHelpIds and rewriting the file without that
// key makes the third lookup end at the dialog's own key, Dlg_OptionsForm1 (40), in the main file.
TEST_F(ContextHelp, TabSheetsAreHelpContainersAndTheDialogIsTheLastResort) {
    OptionsForm form;
    // F1 on a control outside the page control finds the tab sheet through the page control.
    WriteHelpFile("Snapscribewth.id", "Dlg_TabSheet1=33\n");
    WriteHelpFile("Snapscribe.id", "Dlg_OptionsForm1=40\n");
    form.ShowContextHelp(*form.Find("OKButton"));
    form.ShowContextHelp(form.Clearance);
    form.ControlHelpIds = {};
    WriteHelpFile("Snapscribewth.id", "Other=1\n");
    form.ShowContextHelp(form.Clearance);
    const auto help = client_.HelpWindow;
    EXPECT_EQ(platform::HelpRequests(),
              (std::vector<HelpRequest>{{help, HelpPath("Snapscribewth.hlp"), platform::HelpContext, 33},
                                        {help, HelpPath("Snapscribewth.hlp"), platform::HelpContext, 33},
                                        {help, HelpPath("Snapscribe.hlp"), platform::HelpContext, 40}}));
}

// Popup keys use the class name without its leading T (OptionsForm), not the form's name. The
// label has no key of its own and takes its parent's, GroupBox1 (32). A null control makes no help
// request but still clears the status text, so three calls give four requests and three status
// texts.
TEST_F(ContextHelp, PopupsFallBackToTheClassKeyAndTheParentsName) {
    WriteHelpFile("Snapscribewth.id", "Dlg_OptionsForm_ClearanceEditBox=31\nDlg_OptionsForm_GroupBox1=32\n");
    OptionsForm form;
    form.ShowPopupHelp(&form.Clearance, {5, 6});
    form.ShowPopupHelp(&form.Caption, {5, 6});
    form.ShowPopupHelp(nullptr, {5, 6});
    const auto requests = platform::HelpRequests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0],
              (HelpRequest{client_.MainWindow, HelpPath("Snapscribewth.hlp"), platform::HelpSetPopupPos, 5 | 6 << 16}));
    EXPECT_EQ(requests[1].Data, 31u);
    EXPECT_EQ(requests[3].Data, 32u);
    EXPECT_EQ(client_.StatusTexts.size(), 3u); // cleared every time, also with no control
}

class HelpIds : public KitTest {
protected:
    // Srv.id mixes good lines with malformed ones: no '=', a non-numeric id "x1", a duplicate key,
    // and a redirection to a server the client does not know. One load then covers every rule the
    // cases check.
    HelpIds() {
        WriteHelpFile("Srv.id", "Dlg_A=12\nno equals sign\nDlg_Bad=x1\nDlg_Dup=1\nDlg_Dup=2\nDlg_Red=,Missing:Topic\n"
                                "Dlg_Srv=x,Sch:PlaceWire\nDlg_Pre_Key=9\n");
        WriteHelpFile("Plexa.hlp", "");
        WriteHelpFile("Plexa.id", "Sch_PlaceWire=77\n");
        ServerFiles()["Sch:PlaceWire"] = "Plexa.dll";
    }
    // Resets file_ before each lookup, because a redirection rewrites it to another server's help
    // file. topics_ and ids_ persist between calls.
    std::int32_t Lookup(const std::string& key, const std::string& prefix = {}) {
        file_ = HelpPath("Srv.hlp");
        return LookupHelpId(key, prefix, file_, topics_, ids_);
    }
    std::string file_;
    std::vector<std::string> topics_;
    THelpIdList ids_;
};

// Keys match regardless of case, "x1" gives 0, and the first of two duplicate keys wins (1). An
// unknown key gives 0, and the prefix joins the key as Pre_Key. An unresolved redirection gives 0
// and keeps Srv.hlp. The redirection topics are kept in topics_ in file order.
TEST_F(HelpIds, LoadOnceAndAnswerByKeyIgnoringCase) {
    struct Case {
        const char* Key;
        const char* Prefix;
        std::int32_t Id;
        const char* File;
    };
    for (const Case& c :
         {Case{"DLG_A", "", 12, "Srv.hlp"}, Case{"Dlg_Bad", "", 0, "Srv.hlp"}, Case{"Dlg_Dup", "", 1, "Srv.hlp"},
          Case{"Dlg_None", "", 0, "Srv.hlp"}, Case{"Key", "Pre", 9, "Srv.hlp"}, Case{"Dlg_Red", "", 0, "Srv.hlp"},
          Case{"Dlg_Srv", "", 77, "Plexa.hlp"}}) {
        EXPECT_EQ(Lookup(c.Key, c.Prefix), c.Id) << c.Key;
        EXPECT_EQ(file_, HelpPath(c.File)) << c.Key;
    }
    EXPECT_EQ(topics_, (std::vector<std::string>{"Missing:Topic", "Sch:PlaceWire"}));
}

// An id of -3 with only one entry in topics_ answers 0. With no global client, ResolveServerHelp
// answers 0 and leaves file as it was.
TEST_F(HelpIds, ATopicBeyondTheListOrNoClientAnswersZero) {
    ids_.Add("Dlg_Far", -3);
    topics_ = {"only one"};
    EXPECT_EQ(Lookup("Dlg_Far"), 0);
    SetGlobalClient(nullptr);
    std::string file = "unchanged";
    EXPECT_EQ(ResolveServerHelp("Sch:PlaceWire", file), 0);
    EXPECT_EQ(file, "unchanged");
}

// A leads to B and B leads back to A; the lookup must stop and answer 0 rather than follow the
// circle without end.
TEST_F(HelpIds, RedirectionsRunningInACircleEndWithZero) {
    ServerFiles()["Sch:X"] = "A.dll";
    ServerFiles()["Other:Y"] = "B.dll";
    WriteHelpFile("A.hlp", "");
    WriteHelpFile("A.id", "Sch_X=x,Other:Y\n");
    WriteHelpFile("B.hlp", "");
    WriteHelpFile("B.id", "Other_Y=x,Sch:X\n");
    std::string file;
    EXPECT_EQ(ResolveServerHelp("Sch:X", file), 0);
}

class ServerDialogs : public KitTest {};

// Remembers where and how a form was shown.
struct Where : Driver {
    // Records the form's screen rectangle when the modal run begins and closes the form at once,
    // so the placement made before showing can be checked.
    platform::Rect Bounds;
    void RunModal(Form& form) override {
        Bounds = form.ScreenRect();
        form.Close();
    }
    // Answers no file, as a cancelled dialog would.
    std::optional<std::string> RunFileDialog(const FileDialog&) override { return std::nullopt; }
};

// The active window is on the second monitor (x 1920..3200, height 1024), so ScreenCenter centres
// on that monitor. A wizard 600 wide would land at (1920 + 3200 - 600) / 2 = 2260. The window
// parent is the client's main window, with the context help style and only the system menu and
// help icons.
TEST_F(ServerDialogs, AreOwnedByTheHostAndShownCentredOnTheMonitorOfTheActiveWindow) {
    TwoMonitors();
    Wizard wizard;
    wizard.SetPosition(FormPosition::ScreenCenter);
    auto where = std::make_unique<Where>();
    Where& shown = *where;
    Use(std::move(where));
    wizard.ShowModal();
    EXPECT_EQ(shown.Bounds.Left, (1920 + 3200 - wizard.Width()) / 2);
    EXPECT_EQ(shown.Bounds.Top, (1024 - wizard.Height()) / 2);
    EXPECT_EQ(wizard.ClientWidth(), 500);
    const WindowParams params = wizard.Params();
    EXPECT_EQ(params.WndParent, client_.MainWindow);
    EXPECT_TRUE(params.ExStyle & ExStyleContextHelp);
    EXPECT_EQ(wizard.BorderIcons(), unsigned(biSystemMenu | biHelp));
}

TEST_F(ServerDialogs, AreThemedByTheSystemVersion) {
    // Version 5.1 picks the theme "XP", and 5.0 picks "Luna". Sizeable is false because Wizard
    // sets a dialog border. The version is set back to 5.1 so later tests see it.
    for (const auto& [version, theme] : {std::pair{platform::SystemVersion{5, 1}, "XP"}, {{5, 0}, "Luna"}}) {
        platform::SetSystemVersion(version);
        Wizard wizard;
        wizard.Load();
        EXPECT_EQ(wizard.ThemeEngine.Theme, theme);
        EXPECT_TRUE(wizard.ThemeForm.Active);
        EXPECT_FALSE(wizard.ThemeForm.Sizeable); // a dialog border
    }
    platform::SetSystemVersion({5, 1});
}

// Load() turns the grey-text label in the group to DarkShadow3D and changes its face name. A plain
// label keeps WindowText. The edit in the group gets a ButtonShadow frame on a Window background,
// and the edit outside any group gets blue text. A check box added after Load still gets height
// 19.
TEST_F(ServerDialogs, RestyleGreyTextsCheckBoxesAndEditBoxesAlsoWhenAddedLater) {
    OptionsForm form;
    auto grey = MakeFont("MS Sans Serif", 11);
    grey.Color = platform::SystemColor::GrayText;
    form.Caption.SetFont(grey);
    auto& plain = form.Add<Label>("Plain");
    auto& outside = form.Add<Edit>("Outside");
    form.Load();
    auto& later = form.Add<CheckBox>("Later");

    EXPECT_TRUE(form.Caption.GetFont().Color.Is(platform::SystemColor::DarkShadow3D));
    EXPECT_EQ(form.Caption.GetFont().Name, "Arial");
    EXPECT_TRUE(plain.GetFont().Color.Is(platform::SystemColor::WindowText));
    auto& inGroup = static_cast<Edit&>(form.Clearance);
    EXPECT_TRUE(inGroup.FrameColor().Is(platform::SystemColor::ButtonShadow));
    EXPECT_TRUE(inGroup.Background().Is(platform::SystemColor::Window));
    EXPECT_TRUE(inGroup.GetFont().Color.Is(platform::SystemColor::WindowText));
    EXPECT_EQ(outside.GetFont().Color, ControlColor(BlueColor));
    EXPECT_EQ(later.Height(), 19);
}

// The exception from OnShow does not escape ShowModal; it opens the application's error box. The
// script must "answer OK" there before Escape can cancel the wizard.
TEST_F(ServerDialogs, AnErrorInTheShowEventGoesToTheApplicationsErrorBox) {
    Wizard wizard;
    wizard.OnShow = [] { throw std::runtime_error("Cannot read the settings."); };
    Play("answer OK\nkey Escape");
    EXPECT_EQ(wizard.ShowModal(), mrCancel);
}

} // namespace
} // namespace hostkit::testing
