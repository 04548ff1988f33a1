/*
 * A five-page modal wizard collects the settings for capturing part of a schematic into a macro:
 * the macro language, the schematic and macro file names, a region and a reference point picked in
 * the host, and what to do on completion. RunWizard builds the form, loads TSetUpInfo into the
 * controls, shows the form, and writes the controls back only when it closes with OK. Next checks
 * the active page before moving on. The region and reference point pages run host processes on the
 * schematic view while the form is moved below the screen. View, PreviousView, LocationX/Y and
 * KeepDocumentOpen are shared by the settings, the page checks and the host calls.
 */
#include "capture/Wizard.h"

#include "capture/ScriptParameters.h"
#include "capture/WizardPictures.h"
#include "hostkit/ClientClass.h"
#include "hostkit/ClientProcs.h"
#include "hostkit/HostText.h"
#include "hostkit/Rt_Param.h"
#include "hostkit/Rt_Util.h"
#include "platform/Screen.h"
#include "platform/Sound.h"
#include "platform/forms/MessageDialog.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <limits>

namespace snapscribe {

namespace forms = platform::forms;

namespace {

constexpr int WizardWidth = 500;
constexpr int WizardHeight = 317;
// The notebook fills the client height minus this strip, and the buttons sit in the strip at the
// bottom.
constexpr int ButtonPanelHeight = 42;
// This is the index of the finish page, because the Build methods add the five pages as indexes 0
// to 4. Pressing Next on this page closes the dialog.
constexpr int LastPage = 4;

forms::Label& AddLabel(forms::Control& page, const char* name, const char* caption, int left, int top) {
    auto& label = page.Add<forms::Label>(name);
    label.SetCaption(caption);
    label.SetLeft(left);
    label.SetTop(top);
    return label;
}

forms::Label& AddWrappedLabel(forms::Control& page, const char* name, const char* caption, int left, int top, int width,
                              int height) {
    auto& label = page.Add<forms::Label>(name);
    label.SetAutoSize(false);
    label.SetWordWrap(true);
    label.SetCaption(caption);
    return Place(label, left, top, width, height);
}

void AddPicture(forms::Control& page, const char* name, int left, int top, platform::Bitmap picture) {
    auto& image = Place(page.Add<forms::Image>(name), left, top, picture.Width(), picture.Height());
    image.SetPicture(std::move(picture));
}

// Returns 0 to 15 for a hex digit in either case and -1 for anything else. LeadingInteger compares
// the result with the base, so 'a' ends a decimal number.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The answer of a host process: "Result" read from its parameter buffer.
bool Confirmed(const char* buffer) {
    std::string result;
    // A missing "Result" key counts as a refusal. Otherwise the value must equal "True", compared
    // after trimming and without regard to case.
    return hostkit::GetParameterValue(buffer, "Result", result) && hostkit::SameTextTrim(result, "True");
}

using TParameterBuffer = std::array<char, hostkit::ShortTextBufferSize>;

} // namespace

// Reads an optional sign, then an optional hex prefix ("$", "x" or "0x"), then digits up to the
// first character that is not a digit. Nothing after that matters. For example, "12ab" gives 12,
// "x1F" gives 31, and "" or "-" gives 0.
std::int32_t LeadingInteger(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // The limit is 2^31, so a negative number can reach the int32 minimum: "-$80000000" gives
    // -2147483648. Clamping inside the loop keeps a long run of digits from overflowing the 64-bit
    // value.
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0 || digit >= base)
            break;
        value = std::min(value * base + digit, limit);
    }
    if (negative)
        return std::int32_t(-value);
    // On the positive side the value is capped one below the limit, so "2147483648" gives
    // 2147483647.
    return std::int32_t(std::min<std::int64_t>(value, limit - 1));
}

TWizard::TWizard(TSetUpInfo* setUpInfo)
    : TServerDialog("Wizard", "TWizard"), SetUpInfo(setUpInfo), Panel_Buttons(Add<forms::Panel>("Panel_Buttons")),
      Bevel_Buttons(Panel_Buttons.Add<forms::Bevel>("Bevel_Buttons")),
      Button_Prev(Panel_Buttons.Add<forms::Button>("Button_Prev")),
      Button_Next(Panel_Buttons.Add<forms::Button>("Button_Next")),
      Button_Cancel(Panel_Buttons.Add<forms::Button>("Button_Cancel")),
      Notebook_Wizard(Add<forms::Notebook>("Notebook_Wizard")) {
    SetCaption("Circuit Capture");
    SetBorderStyle(forms::BorderStyle::Dialog);
    SetBorderIcons(forms::biSystemMenu);
    SetPosition(forms::FormPosition::ScreenCenter);
    SetFont(forms::MakeFont("Arial", 13));
    SetClientSize(WizardWidth, WizardHeight);

    Place(Panel_Buttons, 0, WizardHeight - ButtonPanelHeight, WizardWidth, ButtonPanelHeight);
    Panel_Buttons.SetBevelOuter(forms::Panel::Bevel::None);
    Bevel_Buttons.SetShape(forms::Bevel::Shape::TopLine);
    Place(Bevel_Buttons, 10, 0, 480, 2);
    Button_Prev.SetCaption("< &Back");
    Place(Button_Prev, 210, 11, 89, 25);
    Button_Next.SetCaption("&Next >");
    Button_Next.SetDefault(true);
    Place(Button_Next, 299, 11, 89, 25);
    Button_Cancel.SetCaption("&Cancel");
    Button_Cancel.SetCancel(true);
    // Cancel closes the dialog with mrCancel, so RunWizard returns false and SetUpInfo is left
    // unchanged.
    Button_Cancel.SetModalResult(forms::mrCancel);
    Place(Button_Cancel, 401, 11, 89, 25);
    Place(Notebook_Wizard, 0, 0, WizardWidth, WizardHeight - ButtonPanelHeight);

    // The pages must be added in this order, because UpdateButtons and NextButtonClick find the
    // finish page by its index, LastPage.
    BuildLanguagePage();
    BuildFileNamesPage();
    BuildRegionPage();
    BuildReferencePointPage();
    BuildFinishPage();
    Notebook_Wizard.SetPageIndex(0);

    OpenDialog1.Filter = "Schematic files|*.sch";
    OpenDialog1.DefaultExt = "sch";
    OpenDialog1.Options = forms::ofHideReadOnly | forms::ofPathMustExist | forms::ofFileMustExist;
    SaveDialog1.Filter = "Client Basic|*.bas|Client Pascal|*.trp";
    SaveDialog1.DefaultExt = "bas";
    SaveDialog1.Options = forms::ofHideReadOnly | forms::ofPathMustExist;

    // The first page and the hidden Back button are set each time the form is shown, not only once
    // at construction.
    OnShow = [this] { OnShowForm(); };
    Button_Next.OnClick = [this] { NextButtonClick(); };
    Button_Prev.OnClick = [this] { PrevButtonClick(); };
}

void TWizard::BuildLanguagePage() {
    auto& page = Notebook_Wizard.AddPage(PgSelectLanguage);
    AddPicture(page, "Image1", 33, 37, WelcomePicture());
    AddLabel(page, "Label29", "Welcome To Circuit Capture Wizard", 160, 53)
        .SetFont(forms::MakeFont("MS Sans Serif", 16, true));
    AddWrappedLabel(page, "Label34",
                    "This wizard allows you to capture a portion of your schematic sheet and creates a macro which "
                    "you can run at a later time to reproduce the captured circuit.",
                    158, 89, 298, 64);
    AddLabel(page, "txtMacroType", "Choose the type of macro to create:", 159, 165);
    rbClientBasic = &Place(page.Add<forms::RadioButton>("rbClientBasic"), 276, 194, 113, 17);
    rbClientBasic->SetCaption("Client &Basic");
    rbClientPascal = &Place(page.Add<forms::RadioButton>("rbClientPascal"), 276, 218, 113, 17);
    rbClientPascal->SetCaption("Client &Pascal");
    rbClientBasic->OnClick = [this] { rbClientBasicClick(); };
    // Both buttons share one handler, because the handler reads only rbClientBasic's state to
    // choose the extension.
    rbClientPascal->OnClick = [this] { rbClientBasicClick(); };
}

void TWizard::BuildFileNamesPage() {
    auto& page = Notebook_Wizard.AddPage(PgPromptInputOutpuFileNames);
    AddPicture(page, "Image2", 30, 15, FilesPicture());
    AddLabel(page, "Label36", "Schematic document name:", 136, 52);
    ebSchematicFileName = &Place(page.Add<forms::Edit>("ebSchematicFileName"), 136, 72, 265, 21);
    butBrowseSch = &Place(page.Add<forms::Button>("butBrowseSch"), 408, 72, 75, 25);
    butBrowseSch->SetCaption("&Browse");
    AddLabel(page, "Label30", "Generated macro file name:", 136, 132);
    ebMacroFileName = &Place(page.Add<forms::Edit>("ebMacroFileName"), 136, 152, 265, 21);
    butHBrowseMacro = &Place(page.Add<forms::Button>("butHBrowseMacro"), 408, 152, 75, 25);
    butHBrowseMacro->SetCaption("&Browse");
    ebSchematicFileName->OnChange = [this] { ebSchematicFileNameChange(); };
    ebMacroFileName->OnChange = [this] { ebMacroFileNameChange(); };
    butBrowseSch->OnClick = [this] { butBrowseSchClick(); };
    butHBrowseMacro->OnClick = [this] { butHBrowseMacroClick(); };
}

void TWizard::BuildRegionPage() {
    auto& page = Notebook_Wizard.AddPage(PgSelectRegionToCapture);
    AddPicture(page, "Image7", 30, 15, RegionPicture());
    AddWrappedLabel(page, "Label2",
                    "Click Next button to select a portion or all of schematic primitives on the selected document "
                    "to capture.",
                    130, 20, 353, 52);
}

void TWizard::BuildReferencePointPage() {
    auto& page = Notebook_Wizard.AddPage(PgSelectReferencePoint);
    AddPicture(page, "Image8", 30, 15, ReferencePointPicture());
    AddWrappedLabel(page, "Label3",
                    "Click Next button to select a reference point. A reference point is a coordinate relative to "
                    "the selected item(s).  This location will be used by the macro script as a reference point "
                    "when placing the schematic primitives.",
                    130, 20, 353, 93);
}

void TWizard::BuildFinishPage() {
    auto& page = Notebook_Wizard.AddPage(PgFinish);
    AddPicture(page, "Image6", 8, 8, FinishPicture());
    AddLabel(page, "Label1", "On completion, would you like to:", 226, 59);
    cbLoadMacro = &Place(page.Add<forms::CheckBox>("cbLoadMacro"), 290, 87, 97, 17);
    cbLoadMacro->SetCaption("View macro");
    cbRunMacro = &Place(page.Add<forms::CheckBox>("cbRunMacro"), 290, 111, 97, 17);
    cbRunMacro->SetCaption("Run macro");
    AddWrappedLabel(page, "Label_Finish1",
                    "The Wizard now has enough information to complete the task. Click on the finish button to "
                    "generate macro script.",
                    224, 174, 265, 59);
}

// RunWizard calls this after construction and before ShowModal. Any MacroType other than
// "ClientBasic" selects Pascal.
void TWizard::LoadSettings() {
    if (hostkit::SameTextTrim(SetUpInfo->MacroType, "ClientBasic")) {
        rbClientBasic->SetChecked(true);
        MacroExtension = "BAS";
    } else {
        rbClientPascal->SetChecked(true);
        MacroExtension = "TRP";
    }
    // GetCurrentSchematicFileName sets View, and sets PreviousView when the current document is a
    // schematic. The assignments further down then replace both with the stored DocumentView.
    ebSchematicFileName->SetText(GetCurrentSchematicFileName());
    // A stored macro name comes first. Otherwise the name is taken from the schematic name with
    // MacroExtension forced onto it.
    if (!SetUpInfo->MacroFileName.empty())
        ebMacroFileName->SetText(SetUpInfo->MacroFileName);
    else if (!ebSchematicFileName->Text().empty())
        ebMacroFileName->SetText(hostkit::ForceFileNameExtension(ebSchematicFileName->Text(), MacroExtension));
    cbLoadMacro->SetChecked(SetUpInfo->LoadMacro);
    cbRunMacro->SetChecked(SetUpInfo->RunMacro);
    View = SetUpInfo->DocumentView;
    PreviousView = SetUpInfo->DocumentView;
    LocationX = SetUpInfo->LocationX;
    LocationY = SetUpInfo->LocationY;
    KeepDocumentOpen = SetUpInfo->KeepDocumentOpen;
}

// Only RunWizard calls this, and only after the dialog has closed with OK.
void TWizard::StoreSettings() {
    SetUpInfo->MacroType = rbClientBasic->Checked() ? "ClientBasic" : "ClientPascal";
    // Uncut: the names page refused a path the host could not be handed whole.
    SetUpInfo->MacroFileName = ebMacroFileName->Text();
    SetUpInfo->LoadMacro = cbLoadMacro->Checked();
    SetUpInfo->RunMacro = cbRunMacro->Checked();
    SetUpInfo->DocumentView = View;
    SetUpInfo->LocationX = LocationX;
    SetUpInfo->LocationY = LocationY;
    SetUpInfo->KeepDocumentOpen = KeepDocumentOpen;
}

// Returns an empty name when there is no current view or the current document is not a schematic.
// Even then, View keeps the current view it found.
std::string TWizard::GetCurrentSchematicFileName() {
    View = hostkit::ClientCurrentView(hostkit::GlobalClient().Get());
    if (!View)
        return {};
    const auto document = hostkit::ViewOwnerDocument(View.Get());
    if (!hostkit::SameText(hostkit::DocumentKind(document.Get()), hostkit::SchematicDocumentKind))
        return {};
    PreviousView = View;
    return hostkit::ToShortString(hostkit::DocumentFileName(document.Get()));
}

void TWizard::OnShowForm() {
    Notebook_Wizard.SetPageIndex(0);
    Button_Prev.SetVisible(false);
    // Each page's Image controls have their pictures passed to RecolorToSystem.
    for (auto& page : Notebook_Wizard.Controls())
        for (auto& control : page->Controls())
            if (control->Kind() == forms::ControlKind::Image)
                hostkit::RecolorToSystem(static_cast<forms::Image&>(*control).Picture());
}

// Back is hidden only on the first page, and Next reads "Finish" only on the last.
void TWizard::UpdateButtons() {
    const int page = Notebook_Wizard.PageIndex();
    Button_Prev.SetVisible(page != 0);
    Button_Next.SetCaption(page == LastPage ? "&Finish" : "&Next >");
}

// The page index is read before moving, so from page 3 the wizard moves to 4 and the caption
// becomes Finish. Pressing Next again on page 4 does not move on but sets mrOk, which ends
// ShowModal.
void TWizard::NextButtonClick() {
    if (!ValidatePage(Notebook_Wizard.ActivePage()))
        return;
    const int page = Notebook_Wizard.PageIndex();
    if (page < LastPage)
        Notebook_Wizard.SetPageIndex(page + 1);
    UpdateButtons();
    if (page == LastPage)
        SetModalResult(forms::mrOk);
}

// Going back runs no page check.
void TWizard::PrevButtonClick() {
    const int page = Notebook_Wizard.PageIndex();
    if (page < 1)
        return;
    Notebook_Wizard.SetPageIndex(page - 1);
    UpdateButtons();
}

// Pages are matched by name. The language and finish pages always pass. The region step opens the
// schematic first and stores its view in View, and the reference point step then uses that same
// view. If the open fails, View is empty, the step returns false, and the page stays.
bool TWizard::ValidatePage(std::string_view pageName) {
    if (hostkit::SameTextTrim(pageName, PgPromptInputOutpuFileNames))
        return ValidateFileNames();
    if (hostkit::SameTextTrim(pageName, PgSelectRegionToCapture))
        return OffScreen([this] {
            View = OpenSchematicView();
            return SelectRegion();
        });
    if (hostkit::SameTextTrim(pageName, PgSelectReferencePoint))
        return OffScreen([this] { return SelectReferencePoint(); });
    return true;
}

bool TWizard::ValidateFileNames() {
    const std::string schematic = hostkit::TrimRightText(hostkit::TrimLeftText(ebSchematicFileName->Text()));
    if (schematic.empty()) {
        platform::MessageBeep(0);
        ebSchematicFileName->SetFocus();
        return false;
    }
    // If the schematic name was edited, the host is asked once to close PreviousView's document,
    // unless KeepDocumentOpen was already set. Setting KeepDocumentOpen afterwards stops any later
    // close.
    if (SchematicNameEdited) {
        if (!KeepDocumentOpen) {
            // The process gets an empty parameter text with a size of 0.
            char empty[1] = {'\0'};
            hostkit::RunHostProcess("Client:CloseDocument", empty, 0, PreviousView.Get());
        }
        KeepDocumentOpen = true;
        SchematicNameEdited = false;
    }
    if (!hostkit::ClientFileExists(schematic)) {
        platform::MessageBeep(0);
        ebSchematicFileName->SetFocus();
        forms::ShowMessageDialog(schematic + " cannot be found.", forms::MessageKind::Error,
                                 {forms::MessageButton::OK});
        return false;
    }
    // The trimmed macro name is used for the empty check and the existence check.
    const std::string macro = hostkit::TrimRightText(hostkit::TrimLeftText(ebMacroFileName->Text()));
    if (macro.empty()) {
        platform::MessageBeep(0);
        ebMacroFileName->SetFocus();
        return false;
    }
    // The name as stored, untrimmed, is what the host is later asked to open or run.
    if (const std::string problem = ScriptPathProblem(ebMacroFileName->Text()); !problem.empty()) {
        platform::MessageBeep(0);
        ebMacroFileName->SetFocus();
        forms::ShowMessageDialog(problem, forms::MessageKind::Error, {forms::MessageButton::OK});
        return false;
    }
    // The overwrite question is asked only while MacroNameEdited is set. Once the file is found
    // absent or overwriting is accepted, the flag is cleared, so going back to this page does not
    // ask again.
    if (!MacroNameEdited)
        return true;
    if (!hostkit::ClientFileExists(macro)) {
        MacroNameEdited = false;
        return true;
    }
    platform::MessageBeep(0);
    ebMacroFileName->SetFocus();
    // A Cancel answer returns false and leaves MacroNameEdited set, so the next Next asks again.
    if (forms::ShowMessageDialog(macro + " already exists.\rDo you want to overwrite it?", forms::MessageKind::Warning,
                                 {forms::MessageButton::OK, forms::MessageButton::Cancel}) != forms::mrOk)
        return false;
    MacroNameEdited = false;
    return true;
}

// Moves the form to the screen height, below the visible area, while the host takes input. The
// Restore destructor puts the original top back even if the step throws.
template <typename Step> bool TWizard::OffScreen(Step step) {
    const int top = Top();
    SetTop(platform::ScreenHeight());
    struct Restore {
        TWizard& wizard;
        int top;
        ~Restore() { wizard.SetTop(top); }
    } restore{*this, top};
    return step();
}

// Returns an empty reference when the host cannot open the document. Otherwise it shows the
// document and returns its view 0.
hostkit::TInterfaceRef<hostkit::IServerDocumentView> TWizard::OpenSchematicView() {
    auto client = hostkit::GlobalClient();
    const auto document =
        hostkit::ClientOpenDocument(client.Get(), hostkit::SchematicDocumentKind, ebSchematicFileName->Text());
    if (!document)
        return {};
    hostkit::ClientShowDocument(client.Get(), document.Get());
    return hostkit::DocumentView(document.Get(), 0);
}

bool TWizard::SelectRegion() {
    if (!View)
        return false;
    hostkit::ShowStatusText(4, "Current Command - Select region...");
    TParameterBuffer buffer{};
    // Both processes get the same buffer, and "Result" is read from it after the second one.
    hostkit::RunHostProcess("Sch:DeselectAllObjects", buffer.data(), 256, View.Get());
    hostkit::RunHostProcess("Sch:SelectObjectsInsideArea", buffer.data(), 256, View.Get());
    return Confirmed(buffer.data());
}

bool TWizard::SelectReferencePoint() {
    if (!View)
        return false;
    // The location is reset first, so a key missing from the answer leaves 0 rather than a point
    // picked earlier.
    LocationX = 0;
    LocationY = 0;
    hostkit::ShowStatusText(4, "Current Command - Select reference point...");
    TParameterBuffer buffer{};
    hostkit::RunHostProcess("Sch:AskForXYLocation", buffer.data(), 255, View.Get());
    std::string value;
    if (hostkit::GetParameterValue(buffer.data(), "LocationX", value))
        LocationX = LeadingInteger(value);
    if (hostkit::GetParameterValue(buffer.data(), "LocationY", value))
        LocationY = LeadingInteger(value);
    return Confirmed(buffer.data());
}

void TWizard::rbClientBasicClick() {
    MacroExtension = rbClientBasic->Checked() ? "BAS" : "TRP";
    // Changes the extension of a macro name that is already filled in, so it matches the chosen
    // language.
    if (!ebMacroFileName->Text().empty())
        ebMacroFileName->SetText(hostkit::ForceFileNameExtension(ebMacroFileName->Text(), MacroExtension));
}

void TWizard::butBrowseSchClick() {
    if (!OpenDialog1.Execute())
        return;
    ebSchematicFileName->SetText(OpenDialog1.FileName);
    // The macro name is filled from the chosen schematic only when it is still empty.
    if (ebMacroFileName->Text().empty())
        ebMacroFileName->SetText(hostkit::ForceFileNameExtension(ebSchematicFileName->Text(), MacroExtension));
}

void TWizard::butHBrowseMacroClick() {
    if (SaveDialog1.Execute())
        ebMacroFileName->SetText(SaveDialog1.FileName);
}

bool RunWizard(TSetUpInfo* setUpInfo) {
    TWizard wizard(setUpInfo);
    wizard.LoadSettings();
    if (wizard.ShowModal() != forms::mrOk)
        return false;
    wizard.StoreSettings();
    return true;
}

} // namespace snapscribe
