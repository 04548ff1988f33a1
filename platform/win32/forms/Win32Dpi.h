// Model pixels are pixels of a 96-DPI screen; the windows of a form are laid out for the resolution they show at.
// A host that tells the system it is DPI-aware gets the monitor's (or the system's) resolution and the windows are
// scaled here; an unaware host gets 96 and the system stretches the windows itself.
#pragma once

#include <windows.h>

namespace platform::forms::win32 {

// The resolution the model's pixels are meant for.
inline constexpr int ModelDpi = 96;

// The resolution Window shows at: its monitor's where the system scales per monitor, the system's otherwise.
int WindowDpi(HWND window);

// Model pixels to a resolution's pixels. Edges are scaled, not sizes, so that controls that touch in the model still
// touch and none grows past the edge of a parent that holds it in the model.
class DpiScale {
public:
    explicit DpiScale(int dpi = ModelDpi) : dpi_(dpi > 0 ? dpi : ModelDpi) {}
    int Dpi() const { return dpi_; }
    int operator()(int modelPixels) const { return MulDiv(modelPixels, dpi_, ModelDpi); }
    RECT operator()(int left, int top, int width, int height) const {
        return {(*this)(left), (*this)(top), (*this)(left + width), (*this)(top + height)};
    }

private:
    int dpi_;
};

// Grows Client into the window rectangle of a window of those styles at Dpi, with the frame's metrics of that
// resolution where the system has them.
void AdjustFrameForDpi(RECT& client, DWORD style, DWORD exStyle, int dpi);

} // namespace platform::forms::win32
