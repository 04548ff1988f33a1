// A form with one control of every kind, for the tests of the Windows driver.
#pragma once

#include "platform/forms/Containers.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace forms_win32_testing {

using namespace platform::forms;

// One control of every kind, on the pages of a notebook and the sheets of a page control.
struct Sampler : Form {
    // Members are initialised in declaration order, so each container is declared before the
    // controls added to it. The buttons strip runs from y 258 for 42, ending at 258 + 42 = 300,
    // the client height the constructor sets.
    Panel& Buttons = Place(Add<Panel>("Buttons"), 0, 258, 400, 42);
    Bevel& Line = Place(Buttons.Add<Bevel>("Line"), 10, 0, 380, 2);
    Button& Ok = Place(Buttons.Add<Button>("OK"), 210, 11, 89, 25);
    Button& Cancel = Place(Buttons.Add<Button>("Cancel"), 301, 11, 89, 25);
    Notebook& Book = Place(Add<Notebook>("Book"), 0, 0, 200, 258);
    // The controls after the pages are added to them. Caption gets no Place; the constructor
    // positions it once its caption is set.
    NotebookPage& Names = Book.AddPage("Names");
    NotebookPage& Finish = Book.AddPage("Finish");
    Label& Caption = Names.Add<Label>("Caption");
    Edit& Input = Place(Names.Add<Edit>("Input"), 10, 30, 150, 21);
    Edit& Output = Place(Names.Add<Edit>("Output"), 10, 60, 150, 21);
    Image& Picture = Place(Names.Add<Image>("Picture"), 10, 90, 32, 32);
    RadioButton& Basic = Place(Names.Add<RadioButton>("Basic"), 10, 130, 100, 17);
    RadioButton& Pascal = Place(Names.Add<RadioButton>("Pascal"), 10, 150, 100, 17);
    CheckBox& Run = Place(Finish.Add<CheckBox>("Run"), 10, 10, 97, 17);
    // The page control sits beside Book, whose 200 width ends where x 200 begins.
    PageControl& Tabs = Place(Add<PageControl>("Tabs"), 200, 0, 200, 250);
    TabSheet& Options = Tabs.AddSheet("Options", "Options");
    TabSheet& More = Tabs.AddSheet("More", "More");
    GroupBox& Group = Place(Options.Add<GroupBox>("Group"), 8, 7, 180, 100);
    TrackBar& Bar = Place(Group.Add<TrackBar>("Bar"), 10, 20, 120, 25);

    Sampler() : Form("Sampler") {
        SetCaption("Sampler");
        SetBorderStyle(BorderStyle::Dialog);
        SetFont(MakeFont("Arial", 13));
        SetClientSize(400, 300);
        // Only moves the form to 60,40, keeping the width and height that SetClientSize and the
        // dialog border gave it.
        SetBounds(60, 40, Width(), Height());
        Ok.SetCaption("OK");
        Ok.SetDefault(true);
        Ok.SetModalResult(mrOk);
        Cancel.SetCaption("Cancel");
        Caption.SetCaption("&Name:");
        // Keeps whatever size the label has once its caption is set, and only moves it to 10,10.
        Caption.SetBounds(10, 10, Caption.Width(), Caption.Height());
        Input.SetText("a.sch");
        // The 32 by 32 bitmap matches Picture's bounds, so each Sampler built carries a picture of
        // its own.
        Picture.SetPicture(platform::Bitmap(32, 32, {255, 0, 0}));
        Basic.SetCaption("Client &Basic");
        Pascal.SetCaption("Client &Pascal");
        // Only Basic starts checked; Pascal is left unchecked.
        Basic.SetChecked(true);
        Run.SetCaption("Run macro");
        Group.SetCaption("Route");
        Bar.SetRange(1, 10);
    }
};

} // namespace forms_win32_testing
