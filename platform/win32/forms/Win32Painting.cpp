/*
 * Fills and draws the windows of the kinds this library draws itself. EraseControl fills a
 * window's client area with its background brush from the GdiCache. PaintControl then draws on top
 * by kind: panels get a one-pixel outer edge, bevels their boxes, frames or double lines, and
 * images their picture. Forms, notebooks, notebook pages and tab sheets draw nothing beyond the
 * fill. Every line goes through Line, which makes a pen, draws with it and deletes it within the
 * one call.
 */
#include "platform/win32/forms/Win32Painting.h"

#include "platform/forms/Containers.h"
#include "platform/forms/Controls.h"

#include <vector>

namespace platform::forms::win32 {

namespace {

// LineTo stops one pixel short of its end point, so callers pass an end one past the last pixel
// they want. The old pen is selected back before the new one is deleted, so the deleted pen is
// never still selected in the device context.
void Line(HDC dc, int x1, int y1, int x2, int y2, SystemColor color) {
    const HPEN pen = CreatePen(PS_SOLID, 1, ToColorRef(platform::GetSystemColor(color)));
    const HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// Raised (light top left, dark bottom right) or sunken edges of R.
void Edges(HDC dc, const RECT& r, bool raised) {
    const SystemColor light = SystemColor::ButtonHighlight, dark = SystemColor::ButtonShadow;
    const SystemColor topLeft = raised ? light : dark, bottomRight = raised ? dark : light;
    // Because each line stops short of its end, the bottom-right colour takes the top-right and
    // bottom-left corner pixels. For r = {0,0,4,3}, the top row covers x 0 to 2 and the left
    // column y 0 to 1; the bottom row covers x 0 to 3 and the right column y 0 to 1.
    Line(dc, r.left, r.top, r.right - 1, r.top, topLeft);
    Line(dc, r.left, r.top, r.left, r.bottom - 1, topLeft);
    Line(dc, r.left, r.bottom - 1, r.right, r.bottom - 1, bottomRight);
    Line(dc, r.right - 1, r.top, r.right - 1, r.bottom - 1, bottomRight);
}

void PaintBevel(HDC dc, const Bevel& bevel, const RECT& r) {
    const bool raised = bevel.GetStyle() == Bevel::Style::Raised;
    // First is the outer line and second the inner line of the two-pixel line shapes: highlight
    // then shadow when raised, the reverse when sunken.
    const SystemColor first = raised ? SystemColor::ButtonHighlight : SystemColor::ButtonShadow;
    const SystemColor second = raised ? SystemColor::ButtonShadow : SystemColor::ButtonHighlight;
    switch (bevel.GetShape()) {
    case Bevel::Shape::Box:
        Edges(dc, r, raised);
        break;
    case Bevel::Shape::Frame:
        // The outer edge takes the opposite style and the edge one pixel inside takes the
        // requested one, so a raised frame is a sunken box holding a raised box.
        Edges(dc, r, !raised);
        Edges(dc, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, raised);
        break;
    case Bevel::Shape::TopLine:
        // Lines run to r.right, so they stop on its last pixel and span the full width (or full
        // height for the left and right lines).
        Line(dc, r.left, r.top, r.right, r.top, first);
        Line(dc, r.left, r.top + 1, r.right, r.top + 1, second);
        break;
    case Bevel::Shape::BottomLine:
        Line(dc, r.left, r.bottom - 2, r.right, r.bottom - 2, first);
        Line(dc, r.left, r.bottom - 1, r.right, r.bottom - 1, second);
        break;
    case Bevel::Shape::LeftLine:
        Line(dc, r.left, r.top, r.left, r.bottom, first);
        Line(dc, r.left + 1, r.top, r.left + 1, r.bottom, second);
        break;
    case Bevel::Shape::RightLine:
        Line(dc, r.right - 2, r.top, r.right - 2, r.bottom, first);
        Line(dc, r.right - 1, r.top, r.right - 1, r.bottom, second);
        break;
    }
}

// The picture from its top left corner, scaled and cut to the window.
void PaintPicture(HDC dc, const platform::Bitmap& picture, const DpiScale& scale) {
    if (picture.Empty())
        return;
    const int width = picture.Width(), height = picture.Height();
    // For example, a width of 5 gives 15 bytes, rounded up to 16.
    const int stride = (width * 3 + 3) & ~3; // rows of a device-independent bitmap are padded to 4 bytes
    // The vector starts zero-filled, so the padding bytes at the end of each row stay zero.
    std::vector<BYTE> bits(std::size_t(stride) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const platform::Color c = picture.Pixel(x, y);
            BYTE* pixel = &bits[std::size_t(y) * stride + std::size_t(x) * 3];
            // A 24-bit device-independent bitmap stores each pixel as blue, green, red.
            pixel[0] = c.Blue;
            pixel[1] = c.Green;
            pixel[2] = c.Red;
        }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // At the model resolution the picture goes out pixel for pixel. Otherwise it is stretched to
    // scale(width) by scale(height).
    if (scale.Dpi() == ModelDpi) {
        SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, bits.data(), &info, DIB_RGB_COLORS);
        return;
    }
    // Smoothed, as the system stretches the pictures of a program that is not aware of the resolution.
    SetStretchBltMode(dc, HALFTONE);
    // With HALFTONE stretching, GDI requires the brush origin to be set again after the mode is
    // chosen.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchDIBits(dc, 0, 0, scale(width), scale(height), 0, 0, width, height, bits.data(), &info, DIB_RGB_COLORS,
                  SRCCOPY);
}

} // namespace

// Every kind not listed here falls to the default and answers false.
bool DrawnByThisLibrary(ControlKind kind) {
    switch (kind) {
    case ControlKind::Form:
    case ControlKind::Image:
    case ControlKind::Panel:
    case ControlKind::Bevel:
    case ControlKind::Notebook:
    case ControlKind::NotebookPage:
    case ControlKind::TabSheet:
        return true;
    default:
        return false;
    }
}

bool ErasedByThisLibrary(ControlKind kind) {
    return DrawnByThisLibrary(kind) || kind == ControlKind::GroupBox;
}

void EraseControl(HDC dc, const Control& control, const RECT& client, GdiCache& gdi) {
    if (control.Kind() == ControlKind::Bevel)
        return;
    // The brush comes from the cache and is not deleted here.
    FillRect(dc, &client, gdi.BrushOf(control.Background()));
}

void PaintControl(HDC dc, const Control& control, const RECT& client, const DpiScale& scale) {
    switch (control.Kind()) {
    // Only the outer bevel is drawn, as a one-pixel edge around the client area. None draws
    // nothing.
    case ControlKind::Panel: {
        const auto& panel = static_cast<const Panel&>(control);
        if (panel.BevelOuter() != Panel::Bevel::None)
            Edges(dc, client, panel.BevelOuter() == Panel::Bevel::Raised);
        break;
    }
    case ControlKind::Bevel:
        PaintBevel(dc, static_cast<const Bevel&>(control), client);
        break;
    case ControlKind::Image:
        PaintPicture(dc, static_cast<const Image&>(control).Picture(), scale);
        break;
    default:
        break;
    }
}

} // namespace platform::forms::win32
