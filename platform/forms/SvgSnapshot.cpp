/*
 * Renders a form as an SVG picture. Canvas writes SVG elements with coordinates shifted so that
 * the form's top left is the picture's origin. DrawFrame paints the window frame and caption bar,
 * and DrawControl dispatches by control kind and then recurses into the reachable children. Later
 * children therefore paint over earlier ones, and each parent under its children. Colours come
 * from system colours as hex strings, and text is stretched to the widths the text metrics give.
 */
#include "platform/forms/SvgSnapshot.h"

#include "platform/Xml.h"
#include "platform/forms/Containers.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/TextLayout.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace platform::forms {

namespace {

std::string Hex(platform::Color c) {
    char text[8];
    // Seven characters plus the terminator fill the buffer: {255, 128, 0} gives "#ff8000".
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.Red, c.Green, c.Blue);
    return text;
}

std::string Hex(SystemColor c) {
    return Hex(platform::GetSystemColor(c));
}

// The width of Text in a typical sans-serif face of the font's size, from classes of character widths.
double TypicalWidth(const Font& font, std::string_view text) {
    constexpr std::string_view narrow = "ijlI.,:;'!|", half = "frt()[]{}-/\\ ", wide = "mwMW@%";
    double ems = 0;
    for (char c : text) {
        if (narrow.find(c) != std::string_view::npos)
            ems += 0.28;
        else if (half.find(c) != std::string_view::npos)
            ems += 0.37;
        else if (wide.find(c) != std::string_view::npos)
            ems += 0.92;
        else
            ems += c >= 'A' && c <= 'Z' ? 0.70 : 0.60;
        // Bold adds a fixed amount per character. Example: "Il" at height 12, not bold, is (0.28 +
        // 0.28) × 12 = 6.72.
        ems += font.Bold ? 0.06 : 0;
    }
    return ems * font.Height;
}

class Canvas {
public:
    Canvas(int originX, int originY) : originX_(originX), originY_(originY) {}

    // A stroke attribute is written only when a colour other than "none" is given.
    void Rect(const platform::Rect& r, const std::string& fill, const std::string& stroke = "none") {
        out_ << "<rect x=\"" << X(r.Left) << "\" y=\"" << Y(r.Top) << "\" width=\"" << r.Width() << "\" height=\""
             << r.Height() << "\" fill=\"" << fill << "\"";
        if (stroke != "none")
            out_ << " stroke=\"" << stroke << "\"";
        out_ << "/>\n";
    }
    // A one-pixel outline inside R.
    void Outline(const platform::Rect& r, const std::string& stroke) {
        // The half-pixel shift centres the one-pixel stroke on pixel centres, and the size shrinks
        // by one so the outline stays inside R.
        out_ << "<rect x=\"" << X(r.Left) + 0.5 << "\" y=\"" << Y(r.Top) + 0.5 << "\" width=\"" << r.Width() - 1
             << "\" height=\"" << r.Height() - 1 << "\" fill=\"none\" stroke=\"" << stroke << "\"/>\n";
    }
    void Line(int x1, int y1, int x2, int y2, const std::string& stroke) {
        out_ << "<line x1=\"" << X(x1) + 0.5 << "\" y1=\"" << Y(y1) + 0.5 << "\" x2=\"" << X(x2) + 0.5 << "\" y2=\""
             << Y(y2) + 0.5 << "\" stroke=\"" << stroke << "\"/>\n";
    }
    void Circle(int cx, int cy, int r, const std::string& fill, const std::string& stroke) {
        out_ << "<circle cx=\"" << X(cx) + 0.5 << "\" cy=\"" << Y(cy) + 0.5 << "\" r=\"" << r << "\" fill=\"" << fill
             << "\" stroke=\"" << stroke << "\"/>\n";
    }
    // One line of text with its top at (X, Y); Anchor "start", "middle" or "end". The text is fitted to the width
    // the text metrics give it, so the picture keeps the designed layout whatever font the viewer substitutes:
    // a viewer that fits text to its length gets the exact width, any other one the scale of a typical face.
    void Text(int x, int y, const Font& font, std::string_view text, const char* anchor = "start",
              const std::string& color = {}) {
        // The baseline sits 4/5 of the cell below the top: a 15-pixel cell puts it 12 pixels down.
        const int cell = platform::GetFontMetrics(font).Height;
        const int width = LineWidth(font, text);
        const double natural = TypicalWidth(font, text);
        // Example: a metrics width of 60 and a typical width of 50 give a scale of 1.2. textLength
        // first forces the text to 50 units, and the transform stretches that to 60. Empty text
        // keeps a scale of 1.
        const double scale = width > 0 && natural > 0 ? width / natural : 1.0;
        out_ << "<text transform=\"translate(" << X(x) << " " << Y(y) + cell * 4 / 5 << ") scale(" << scale
             << " 1)\" font-family=\"" << platform::EscapeXml(font.Name) << ", sans-serif\" font-size=\"" << font.Height
             << "px\"" << (font.Bold ? " font-weight=\"bold\"" : "") << " fill=\""
             << (color.empty() ? Hex(font.Color.Resolve()) : color) << "\" text-anchor=\"" << anchor << "\"";
        if (width > 0)
            out_ << " textLength=\"" << natural << "\" lengthAdjust=\"spacingAndGlyphs\"";
        out_ << " xml:space=\"preserve\">" << platform::EscapeXml(text) << "</text>\n";
    }
    void Picture(const platform::Rect& r, const platform::Bitmap& bitmap) {
        // The drawing is cut to whichever is smaller, the bitmap or R. Each row is split into runs
        // of equal colour, and each run becomes one rectangle.
        const int width = std::min(bitmap.Width(), r.Width()), height = std::min(bitmap.Height(), r.Height());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width;) {
                const platform::Color c = bitmap.Pixel(x, y);
                int run = 1;
                while (x + run < width && bitmap.Pixel(x + run, y) == c)
                    ++run;
                Rect({r.Left + x, r.Top + y, r.Left + x + run, r.Top + y + 1}, Hex(c));
                x += run;
            }
        }
    }
    // What is drawn until EndClip shows only inside R, as the system clips a control's text to the control.
    void BeginClip(const platform::Rect& r) {
        // Ids are numbered per canvas, so each clip path stays distinct within one picture.
        ++clips_;
        out_ << "<clipPath id=\"clip" << clips_ << "\"><rect x=\"" << X(r.Left) << "\" y=\"" << Y(r.Top)
             << "\" width=\"" << r.Width() << "\" height=\"" << r.Height()
             << "\"/></clipPath>\n<g clip-path=\"url(#clip" << clips_ << ")\">\n";
    }
    void EndClip() { out_ << "</g>\n"; }
    std::string Take() { return out_.str(); }

private:
    // Shifts screen coordinates to picture coordinates.
    int X(int x) const { return x - originX_; }
    int Y(int y) const { return y - originY_; }
    int originX_, originY_;
    int clips_ = 0;
    std::ostringstream out_;
};

// Raised (light top left, dark bottom right) or sunken edges of R.
void Edges(Canvas& c, const platform::Rect& r, bool raised) {
    const std::string light = Hex(SystemColor::ButtonHighlight), dark = Hex(SystemColor::ButtonShadow);
    const std::string& topLeft = raised ? light : dark;
    const std::string& bottomRight = raised ? dark : light;
    c.Line(r.Left, r.Top, r.Right - 1, r.Top, topLeft);
    c.Line(r.Left, r.Top, r.Left, r.Bottom - 1, topLeft);
    c.Line(r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1, bottomRight);
    c.Line(r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1, bottomRight);
}

// Each shown line goes one cell below the previous one; nothing is clipped.
void DrawLabel(Canvas& c, const Label& label, const platform::Rect& r) {
    const Font& font = label.GetFont();
    const int cell = platform::GetFontMetrics(font).Height;
    int y = r.Top;
    for (const auto& line : label.ShownLines()) {
        c.Text(r.Left, y, font, line);
        y += cell;
    }
}

void DrawCaptioned(Canvas& c, const Control& control, const platform::Rect& r, int textLeft) {
    const Font& font = control.GetFont();
    const int cell = platform::GetFontMetrics(font).Height;
    // The text is centred vertically. A control that is not usable is drawn in grey text; an empty
    // colour means the font's own colour.
    c.Text(textLeft, r.Top + (r.Height() - cell) / 2, font, StripAccelerators(control.Caption()), "start",
           control.Usable() ? std::string() : Hex(SystemColor::GrayText));
}

void DrawButton(Canvas& c, const Button& button, const platform::Rect& r) {
    c.Rect(r, Hex(SystemColor::ButtonFace));
    // The raised edges sit one pixel inside; the outer outline turns darker for the default or
    // focused button.
    Edges(c, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, true);
    c.Outline(r, Hex(button.Default() || button.Focused() ? SystemColor::WindowText : SystemColor::DarkShadow3D));
    const Font& font = button.GetFont();
    const int cell = platform::GetFontMetrics(font).Height;
    c.Text((r.Left + r.Right) / 2, r.Top + (r.Height() - cell) / 2, font, StripAccelerators(button.Caption()), "middle",
           button.Usable() ? std::string() : Hex(SystemColor::GrayText));
}

void DrawCheckBox(Canvas& c, const CheckBox& box, const platform::Rect& r) {
    // The 13-pixel box is centred vertically, and the caption starts 17 pixels from the left, 4
    // pixels after the box.
    const int top = r.Top + (r.Height() - 13) / 2;
    c.Rect({r.Left, top, r.Left + 13, top + 13}, Hex(SystemColor::Window));
    c.Outline({r.Left, top, r.Left + 13, top + 13}, Hex(SystemColor::ButtonShadow));
    if (box.Checked()) {
        // The check mark is drawn as two strokes meeting at the bottom point.
        c.Line(r.Left + 3, top + 6, r.Left + 5, top + 9, Hex(SystemColor::WindowText));
        c.Line(r.Left + 5, top + 9, r.Left + 9, top + 3, Hex(SystemColor::WindowText));
    }
    DrawCaptioned(c, box, r, r.Left + 17);
}

void DrawRadioButton(Canvas& c, const RadioButton& radio, const platform::Rect& r) {
    const int cy = r.Top + r.Height() / 2;
    // The circle's centre is 6 pixels from the left and halfway down; a checked button adds a dot
    // of radius 2.
    c.Circle(r.Left + 6, cy, 6, Hex(SystemColor::Window), Hex(SystemColor::ButtonShadow));
    if (radio.Checked())
        c.Circle(r.Left + 6, cy, 2, Hex(SystemColor::WindowText), Hex(SystemColor::WindowText));
    DrawCaptioned(c, radio, r, r.Left + 17);
}

// A text longer than the box shows its beginning, cut at the inside of the frame.
void DrawEdit(Canvas& c, const Edit& edit, const platform::Rect& r) {
    // The clip lies 2 pixels inside the frame and the text starts 3 pixels in, so text that does
    // not fit is cut at the right.
    constexpr int frame = 2, margin = 3;
    c.Rect(r, Hex(edit.Background().Resolve()));
    c.Outline(r, Hex(edit.FrameColor().Resolve()));
    const Font& font = edit.GetFont();
    c.BeginClip({r.Left + frame, r.Top + frame, r.Right - frame, r.Bottom - frame});
    c.Text(r.Left + margin, r.Top + (r.Height() - platform::GetFontMetrics(font).Height) / 2, font, edit.Text());
    c.EndClip();
}

void DrawBevel(Canvas& c, const Bevel& bevel, const platform::Rect& r) {
    const bool raised = bevel.GetStyle() == Bevel::Style::Raised;
    const std::string first = Hex(raised ? SystemColor::ButtonHighlight : SystemColor::ButtonShadow);
    const std::string second = Hex(raised ? SystemColor::ButtonShadow : SystemColor::ButtonHighlight);
    switch (bevel.GetShape()) {
    case Bevel::Shape::Box:
        Edges(c, r, raised);
        break;
    case Bevel::Shape::Frame:
        // Frame draws an inverted outer edge inside a normal inner one, which gives an etched
        // line.
        Edges(c, r, !raised);
        Edges(c, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, raised);
        break;
    case Bevel::Shape::TopLine:
        c.Line(r.Left, r.Top, r.Right - 1, r.Top, first);
        c.Line(r.Left, r.Top + 1, r.Right - 1, r.Top + 1, second);
        break;
    case Bevel::Shape::BottomLine:
        c.Line(r.Left, r.Bottom - 2, r.Right - 1, r.Bottom - 2, first);
        c.Line(r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1, second);
        break;
    case Bevel::Shape::LeftLine:
        c.Line(r.Left, r.Top, r.Left, r.Bottom - 1, first);
        c.Line(r.Left + 1, r.Top, r.Left + 1, r.Bottom - 1, second);
        break;
    case Bevel::Shape::RightLine:
        c.Line(r.Right - 2, r.Top, r.Right - 2, r.Bottom - 1, first);
        c.Line(r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1, second);
        break;
    }
}

void DrawGroupBox(Canvas& c, const GroupBox& group, const platform::Rect& r) {
    const Font& font = group.GetFont();
    const int cell = platform::GetFontMetrics(font).Height;
    // The frame starts half a cell down, so the caption straddles its top line; the light and dark
    // outlines are one pixel apart.
    const platform::Rect frame{r.Left, r.Top + cell / 2, r.Right, r.Bottom};
    c.Outline({frame.Left + 1, frame.Top + 1, frame.Right, frame.Bottom}, Hex(SystemColor::ButtonHighlight));
    c.Outline({frame.Left, frame.Top, frame.Right - 1, frame.Bottom - 1}, Hex(SystemColor::ButtonShadow));
    const std::string caption = StripAccelerators(group.Caption());
    if (caption.empty())
        return;
    // A background patch from 6 to 10 + width pixels hides the frame line behind the caption,
    // whose text starts at 8.
    c.Rect({r.Left + 6, r.Top, r.Left + 10 + LineWidth(font, caption), r.Top + cell},
           Hex(group.Background().Resolve()));
    c.Text(r.Left + 8, r.Top, font, caption);
}

void DrawPageControl(Canvas& c, const PageControl& pages, const platform::Rect& r) {
    // The body lies below the tab strip, and the tabs are drawn above it from left to right.
    const platform::Rect body{r.Left, r.Top + PageControl::TabHeight, r.Right, r.Bottom};
    c.Rect(body, Hex(SystemColor::ButtonFace));
    Edges(c, body, true);
    const Font& font = pages.GetFont();
    int x = r.Left + 2;
    for (int i = 0; i < pages.SheetCount(); ++i) {
        const TabSheet& sheet = pages.Sheet(i);
        const std::string caption = StripAccelerators(sheet.Caption());
        const int width = LineWidth(font, caption) + 12;
        const bool active = &sheet == pages.ActivePage();
        // The active tab is 2 pixels wider on each side, starts at the top and reaches 1 pixel
        // into the body; the other tabs start 2 pixels lower.
        const platform::Rect tab{x - (active ? 2 : 0), r.Top + (active ? 0 : 2), x + width + (active ? 2 : 0),
                                 r.Top + PageControl::TabHeight + (active ? 1 : 0)};
        c.Rect(tab, Hex(SystemColor::ButtonFace));
        c.Line(tab.Left, tab.Top, tab.Right - 1, tab.Top, Hex(SystemColor::ButtonHighlight));
        c.Line(tab.Left, tab.Top, tab.Left, tab.Bottom - 1, Hex(SystemColor::ButtonHighlight));
        c.Line(tab.Right - 1, tab.Top, tab.Right - 1, tab.Bottom - 2, Hex(SystemColor::ButtonShadow));
        c.Text(x + 6, tab.Top + 3, font, caption);
        x += width;
    }
}

void DrawTrackBar(Canvas& c, const TrackBar& bar, const platform::Rect& r) {
    const int left = r.Left + 12, right = r.Right - 12, channel = r.Top + 8;
    c.Rect({left - 2, channel - 2, right + 2, channel + 2}, Hex(SystemColor::Window));
    Edges(c, {left - 2, channel - 2, right + 2, channel + 2}, false);
    // A span of at least 1 keeps the division defined when Min equals Max. Example: with Min 0,
    // Max 10, left 12 and right 188, position 5 maps to 12 + 176 × 5 / 10 = 100.
    const int span = std::max(1, bar.Max() - bar.Min());
    auto at = [&](int position) { return left + (right - left) * (position - bar.Min()) / span; };
    // A tick is drawn at every Frequency step, or at every position when Frequency is below 1.
    for (int p = bar.Min(); p <= bar.Max(); p += std::max(1, bar.Frequency()))
        c.Line(at(p), channel + 10, at(p), channel + 13, Hex(SystemColor::WindowText));
    const int x = at(bar.Position());
    // The thumb is 11 pixels wide, centred on the position, and 17 pixels high around the channel.
    const platform::Rect thumb{x - 5, channel - 8, x + 6, channel + 9};
    c.Rect(thumb, Hex(SystemColor::ButtonFace));
    Edges(c, thumb, true);
}

// DrawChildren and DrawControl call each other.
void DrawControl(Canvas& c, const Control& control);

void DrawChildren(Canvas& c, const Control& parent) {
    // A child that is not reachable is skipped together with everything under it.
    for (const auto& child : parent.Controls())
        if (child->Reachable())
            DrawControl(c, *child);
}

void DrawControl(Canvas& c, const Control& control) {
    // Controls are drawn at their screen rectangles; the canvas subtracts the form's origin.
    const platform::Rect r = control.ScreenRect();
    switch (control.Kind()) {
    case ControlKind::Label:
        DrawLabel(c, static_cast<const Label&>(control), r);
        break;
    case ControlKind::Edit:
        DrawEdit(c, static_cast<const Edit&>(control), r);
        break;
    case ControlKind::Button:
        DrawButton(c, static_cast<const Button&>(control), r);
        break;
    case ControlKind::CheckBox:
        DrawCheckBox(c, static_cast<const CheckBox&>(control), r);
        break;
    case ControlKind::RadioButton:
        DrawRadioButton(c, static_cast<const RadioButton&>(control), r);
        break;
    case ControlKind::Image:
        c.Picture(r, static_cast<const Image&>(control).Picture());
        break;
    case ControlKind::Panel: {
        const auto& panel = static_cast<const Panel&>(control);
        c.Rect(r, Hex(panel.Background().Resolve()));
        if (panel.BevelOuter() != Panel::Bevel::None)
            Edges(c, r, panel.BevelOuter() == Panel::Bevel::Raised);
        break;
    }
    case ControlKind::Bevel:
        DrawBevel(c, static_cast<const Bevel&>(control), r);
        break;
    case ControlKind::GroupBox:
        DrawGroupBox(c, static_cast<const GroupBox&>(control), r);
        break;
    case ControlKind::PageControl:
        DrawPageControl(c, static_cast<const PageControl&>(control), r);
        break;
    case ControlKind::TrackBar:
        DrawTrackBar(c, static_cast<const TrackBar&>(control), r);
        break;
    // These kinds draw nothing of their own; only their children are drawn.
    case ControlKind::Form:
    case ControlKind::Notebook:
    case ControlKind::NotebookPage:
    case ControlKind::TabSheet:
        break;
    }
    DrawChildren(c, control);
}

void DrawFrame(Canvas& c, const Form& form) {
    const platform::Rect window{form.Left(), form.Top(), form.Left() + form.Width(), form.Top() + form.Height()};
    c.Rect(window, Hex(SystemColor::ButtonFace));
    c.Outline(window, Hex(SystemColor::DarkShadow3D));
    Edges(c, {window.Left + 1, window.Top + 1, window.Right - 1, window.Bottom - 1}, true);
    const platform::ScreenPoint client = form.ClientOrigin();
    c.Rect({client.X, client.Y, client.X + form.ClientWidth(), client.Y + form.ClientHeight()},
           Hex(form.Background().Resolve()));
    // The caption height is the client's top offset less the side border: Single gives 22 - 3 =
    // 19, and None gives 0, so no bar is drawn.
    const int captionHeight = client.Y - window.Top - (client.X - window.Left);
    if (captionHeight <= 0)
        return;
    // The bar runs across the client width, from the border down to one pixel above the client
    // area.
    const platform::Rect bar{client.X, window.Top + (client.X - window.Left), client.X + form.ClientWidth(),
                             client.Y - 1};
    c.Rect(bar, "#0a246a");
    Font title = MakeFont("Tahoma", 11, true);
    title.Color = platform::Color{255, 255, 255};
    c.Text(bar.Left + 4, bar.Top + (bar.Height() - platform::GetFontMetrics(title).Height) / 2, title, form.Caption());
    // Caption buttons from the right: close, then help.
    int right = bar.Right - 2;
    auto captionButton = [&](const char* symbol) {
        const platform::Rect box{right - 16, bar.Top + 2, right, bar.Bottom - 2};
        c.Rect(box, Hex(SystemColor::ButtonFace));
        Edges(c, box, true);
        Font mark = MakeFont("Tahoma", 10, true);
        c.Text((box.Left + box.Right) / 2, box.Top, mark, symbol, "middle");
        right -= 18;
    };
    if (form.BorderIcons() & biSystemMenu)
        captionButton("x");
    // The help button is drawn only on Dialog-style forms; it sits left of the close button when
    // both are present.
    if ((form.BorderIcons() & biHelp) && form.GetBorderStyle() == BorderStyle::Dialog)
        captionButton("?");
}

} // namespace

std::string RenderSvg(const Form& form) {
    // With the canvas origin at the form's top left, the form's screen coordinates land at (0, 0)
    // in the picture.
    Canvas c(form.Left(), form.Top());
    DrawFrame(c, form);
    DrawChildren(c, form);
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << form.Width() << "\" height=\"" << form.Height()
        << "\" viewBox=\"0 0 " << form.Width() << " " << form.Height() << "\" shape-rendering=\"crispEdges\">\n"
        << c.Take() << "</svg>\n";
    return svg.str();
}

} // namespace platform::forms
