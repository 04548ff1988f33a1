/*
 * Runs a modal form or file dialog at the console. It prints the dialog as text, prompts for
 * action lines and plays each one on the model. Errors and any help requests an action made are
 * reported, and the prompt repeats until the form has a modal result, the file dialog gets a
 * choice or a cancel, or the input ends.
 */
#include "platform/forms/ConsoleDriver.h"

#include "platform/forms/Actions.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormText.h"

#include "platform/Help.h"

#include <cstdio>
#include <iostream>

namespace platform::forms {

std::optional<std::string> ConsoleDriver::ReadLine() {
    // The prompt is flushed so it shows before getline blocks.
    out_ << "> " << std::flush;
    std::string line;
    if (!std::getline(in_, line)) {
        out_ << "(end of input)\n";
        return std::nullopt;
    }
    return line;
}

namespace {

// What the program wrote before the dialog reaches the terminal before the dialog does.
void FlushEarlierOutput() {
    std::fflush(stdout);
    std::cout.flush();
    std::cerr.flush();
}

} // namespace

void ConsoleDriver::RunModal(Form& form) {
    FlushEarlierOutput();
    // The form is printed again only after an action has taken effect; blank, comment and failing
    // lines only prompt again.
    bool show = true;
    while (form.GetModalResult() == mrNone) {
        if (show)
            out_ << DescribeForm(form);
        show = false;
        const auto line = ReadLine();
        if (!line) {
            // Closing the form at the end of input acts like its close box.
            form.Close();
            return;
        }
        try {
            if (const auto action = ParseAction(*line)) {
                // Help requests are counted before the action so only new ones are reported: 2
                // before and 3 after reports the third alone.
                const size_t helpShown = platform::HelpRequests().size();
                ApplyToForm(form, *action);
                ReportHelpSince(helpShown);
                show = true;
            }
        } catch (const ActionError& e) {
            out_ << "error: " << e.what() << "\n";
        }
    }
}

void ConsoleDriver::ReportHelpSince(size_t earlier) {
    const std::vector<HelpRequest> requests = platform::HelpRequests();
    for (size_t i = earlier; i < requests.size(); ++i)
        out_ << "help shown: " << DescribeHelpRequest(requests[i]) << "\n";
}

std::optional<std::string> ConsoleDriver::RunFileDialog(const FileDialog& dialog) {
    FlushEarlierOutput();
    out_ << DescribeFileDialog(dialog);
    // End of input ends this loop and returns nullopt, the same result as a cancel.
    while (const auto line = ReadLine()) {
        try {
            if (const auto action = ParseAction(*line))
                return ApplyToFileDialog(dialog, *action);
        } catch (const ActionError& e) {
            out_ << "error: " << e.what() << "\n";
        }
    }
    return std::nullopt;
}

} // namespace platform::forms
