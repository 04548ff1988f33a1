// Pictures of the dialogs as the user works them, for the drivers of the forms model: a dialog's state is drawn
// (SvgSnapshot.h) each time it waits for the user, and the last state of each page the user saw is written, in
// the order seen, as FOLDER/NN-Name[-Page].svg ("01-Wizard-PgSelectLanguage.svg"). So each page is shown as the
// user leaves it (filled in, with the buttons the page really has), and a dialog opened over another comes after
// the page that opened it.
#pragma once

#include <string>
#include <vector>

namespace platform::forms {

class Control;
class Form;

// The form's name followed by the names of the pages it shows ("Wizard-PgSelectLanguage").
std::string ShownPagesName(const Form& form);

class DialogAlbum {
public:
    explicit DialogAlbum(std::string folder) : folder_(std::move(folder)) {}

    // Form waits for the user's next action: its picture replaces a held picture of the same page, and a held
    // picture of another page or dialog is written first.
    void Hold(const Form& form);
    // Writes the held picture, if any (its dialog closes). std::runtime_error when a picture cannot be written.
    void Flush();

    // The pictures written so far, in order.
    const std::vector<std::string>& Pictures() const { return pictures_; }

private:
    std::string folder_;
    const Form* heldForm_ = nullptr;
    std::string heldName_;
    std::string heldPicture_;
    std::vector<std::string> pictures_;
};

} // namespace platform::forms
