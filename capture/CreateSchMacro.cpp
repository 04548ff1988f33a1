/*
 * Implements the capture command. RunCapture starts the schematic server and binds the schematic
 * API, stopping if it did not load. It then reads an optional script name from the parameters and
 * runs the wizard. WriteScript has the recorder write the script and then deselects or closes the
 * document, and ShowResult opens, runs or reports the script. TBoxMessages sends the recorder's
 * messages to the kit's boxes. CreateSchMacroCommand runs all of this inside hostkit::Guarded and
 * answers 0, and RegisterCaptureCommand installs it with the launcher.
 */
#include "capture/CreateSchMacro.h"

#include "capture/Sch2Scpt.h"
#include "capture/SchProcs.h"
#include "capture/ScriptParameters.h"
#include "capture/Wizard.h"
#include "hostkit/ClientProcs.h"
#include "hostkit/EDAClientMessageBox.h"
#include "hostkit/EInOutError.h"
#include "hostkit/HostText.h"
#include "hostkit/InterfacedObject.h"
#include "hostkit/Rt_Param.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace snapscribe {

namespace {

// The recorder's failures go to the kit's boxes.
class TBoxMessages : public TRecorderMessages {
public:
    void ShowInformation(const std::string& text) override { hostkit::ShowInformationMessage(text); }
    void ShowError(const std::string& text) override { hostkit::ShowErrorMessage(text); }
};

using TParameterBuffer = std::array<char, hostkit::ShortTextBufferSize>;

// Copies Text (cut to 255 characters) into Buffer and runs Process with it; the host's answer is not needed.
void RunWithText(const char* process, TParameterBuffer& buffer, std::string_view text, std::int32_t size) {
    hostkit::CopyToHostBuffer(buffer.data(), buffer.size(), hostkit::ToShortString(text));
    hostkit::RunHostProcess(process, buffer.data(), size, nullptr);
}

// Steps 5 to 7: the script is written, then the document deselected (or closed) whatever the outcome. Answers
// whether the recorder reported success.
bool WriteScript(const TSetUpInfo& settings) {
    TBoxMessages messages;
    bool written = false;
    {
        std::unique_ptr<TMacroRecorder> recorder;
        try {
            // Construction and Execute share the try, so an EInOutError from either is shown in a
            // box and written stays false.
            recorder = std::make_unique<TMacroRecorder>(settings, messages);
            written = recorder->Execute();
        } catch (const hostkit::EInOutError& error) {
            messages.ShowError(error.what());
        }
        // This runs whether or not the script was written, with an empty parameter text and the
        // settings' document view.
        char empty[1] = {'\0'};
        hostkit::RunHostProcess(settings.KeepDocumentOpen ? "Sch:DeselectAllObjects" : "Client:CloseDocument", empty, 0,
                                settings.DocumentView.Get());
    }
    return written;
}

void ShowResult(const TSetUpInfo& settings) {
    // The file is checked even after the recorder reports success; without it nothing is opened or
    // run.
    if (!hostkit::ClientFileExists(settings.MacroFileName)) {
        hostkit::ShowErrorMessage("A problem occurred while creating script.");
        return;
    }
    // One buffer serves every following process, each copy replacing the text before.
    TParameterBuffer buffer{};
    if (settings.LoadMacro)
        RunWithText("Client:OpenDocument", buffer, OpenScriptParameters(settings.MacroFileName), 256);
    if (settings.RunMacro) {
        RunWithText("Client:ConfigureEDAEditorTabs", buffer, "Tab=Sch", 256);
        RunWithText("Macro:RunMacro", buffer, RunScriptParameters(settings.MacroFileName), 256);
    } else {
        hostkit::ShowInformationMessage(settings.MacroFileName + " successfully created.");
    }
}

void RunCapture(const char* parameters) {
    TParameterBuffer startUp{};
    RunWithText("Client:SetupEDAServers", startUp, "Server=Sch | Action=Start", 255);
    BindSchematicApi();
    // Without the API the capture ends here, and no message is shown.
    if (!SchematicApiLoaded())
        return;
    TSetUpInfo settings;
    // With null parameters, MacroFileName stays empty when the wizard starts.
    if (parameters != nullptr)
        hostkit::GetParameterValue(parameters, MacroFileNameParameter, settings.MacroFileName);
    // When the wizard answers false, the capture ends before any script is written and the
    // document is left as it was.
    if (!RunWizard(&settings))
        return;
    if (WriteScript(settings))
        ShowResult(settings);
}

} // namespace

std::int32_t CreateSchMacroCommand(hostkit::IInterface*, const char* parameters) {
    hostkit::Guarded([parameters] { RunCapture(parameters); });
    return 0;
}

void RegisterCaptureCommand(hostkit::TCommandLauncher& launcher) {
    launcher.RegisterCommand(CaptureCommandName, CreateSchMacroCommand, nullptr);
}

} // namespace snapscribe
