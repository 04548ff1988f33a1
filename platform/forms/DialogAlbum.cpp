/*
 * Names a dialog by the pages it currently shows, and keeps the latest SVG snapshot of the held
 * page. Hold writes the held picture only when a different dialog or page arrives, and Flush
 * writes whatever is still held, numbered in the order written.
 */
#include "platform/forms/DialogAlbum.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/forms/Containers.h"
#include "platform/forms/Form.h"
#include "platform/forms/SvgSnapshot.h"

#include <cstdio>
#include <stdexcept>

namespace platform::forms {

namespace {

// Walks depth first, so the names of nested pages follow the page that holds them, as in
// "Wizard-PgA-SubPage". Subtrees the user cannot see add nothing.
void AddShownPages(const Control& control, std::string& name) {
    if (!control.Reachable() && control.Kind() != ControlKind::Form)
        return;
    if (control.Kind() == ControlKind::Notebook) {
        const auto& book = static_cast<const Notebook&>(control);
        // A negative page index means no page is shown, so nothing is appended.
        if (book.PageIndex() >= 0)
            name += "-" + book.Page(book.PageIndex()).Name();
    } else if (control.Kind() == ControlKind::PageControl) {
        if (const TabSheet* sheet = static_cast<const PageControl&>(control).ActivePage())
            name += "-" + sheet->Name();
    }
    for (const auto& child : control.Controls())
        AddShownPages(*child, name);
}

} // namespace

std::string ShownPagesName(const Form& form) {
    std::string name = form.Name();
    AddShownPages(form, name);
    return name;
}

void DialogAlbum::Hold(const Form& form) {
    std::string name = ShownPagesName(form);
    // The same form showing the same pages only replaces the held picture, so only the last state
    // of each page is written.
    if (heldForm_ && (heldForm_ != &form || heldName_ != name))
        Flush();
    heldForm_ = &form;
    heldName_ = std::move(name);
    heldPicture_ = RenderSvg(form);
}

void DialogAlbum::Flush() {
    if (!heldForm_)
        return;
    char number[16];
    // Numbers count the pictures already written, so the fourth picture is prefixed "04-".
    std::snprintf(number, sizeof number, "%02zu-", pictures_.size() + 1);
    const std::string path = platform::JoinPath(folder_, number + heldName_ + ".svg");
    // The held form is cleared before writing, so a failed write drops that picture; its path is
    // never recorded, and the next picture takes the same number.
    heldForm_ = nullptr;
    if (!platform::WriteFileReplacing(path, heldPicture_))
        throw std::runtime_error("cannot save the picture of dialog \"" + heldName_ + "\" as " + path);
    pictures_.push_back(path);
}

} // namespace platform::forms
