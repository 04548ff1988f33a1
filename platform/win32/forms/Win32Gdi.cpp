#include "platform/win32/forms/Win32Gdi.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace platform::forms::win32 {

GdiCache::~GdiCache() {
    for (const auto& [key, font] : fonts_)
        DeleteObject(font);
    for (const auto& [key, brush] : brushes_)
        DeleteObject(brush);
}

namespace {

// The text the model measures its average character with (the letters A to Z and a to z).
constexpr const char* Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The scalable face that stands in for a face the system has as a bitmap of fixed sizes only.
constexpr const char* ScalableStandIn = "Microsoft Sans Serif";

// Average Width 0 lets the system choose the width that goes with the height.
HFONT MakeFont(const Font& font, const DpiScale& scale, const std::string& face, int averageWidth) {
    // A negative height asks for the character height, as the model's fonts give it.
    return CreateFontA(-scale(font.Height), averageWidth, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

struct Measure {
    bool Scalable = false;
    int AverageWidth = 0;
    int LettersWidth = 0;
};

// Answers Measure(DC) for a screen device context with Font selected.
template <typename Measure> auto WithScreenFont(HFONT font, Measure measure) {
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    const auto measured = measure(dc);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return measured;
}

Measure MeasureFont(HFONT font) {
    return WithScreenFont(font, [](HDC dc) {
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        SIZE letters{};
        GetTextExtentPoint32A(dc, Letters, int(std::strlen(Letters)), &letters);
        return Measure{(metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR)) != 0, int(metrics.tmAveCharWidth),
                       int(letters.cx)};
    });
}

} // namespace

SIZE TextExtent(HFONT font, const std::string& text) {
    return WithScreenFont(font, [&](HDC dc) {
        RECT room{};
        DrawTextA(dc, text.c_str(), int(text.size()), &room, DT_CALCRECT | DT_SINGLELINE);
        return SIZE{room.right - room.left, room.bottom - room.top};
    });
}

HFONT GdiCache::FontOf(const Font& font, const DpiScale& scale) {
    const auto key = std::make_tuple(font.Name, font.Height, font.Bold, scale.Dpi());
    if (const auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    std::string face = font.Name;
    HFONT made = MakeFont(font, scale, face, 0);
    Measure natural = MeasureFont(made);
    if (!natural.Scalable) {
        // A bitmap cannot be narrowed without cutting its glyphs.
        DeleteObject(made);
        face = ScalableStandIn;
        made = MakeFont(font, scale, face, 0);
        natural = MeasureFont(made);
    }
    const int modelWidth = scale(platform::TextWidth(font, Letters));
    if (natural.LettersWidth > modelWidth) {
        // Widths scale with the average width asked for; rounding down keeps the text inside.
        const int narrowed = std::max(1, natural.AverageWidth * modelWidth / natural.LettersWidth);
        DeleteObject(made);
        made = MakeFont(font, scale, face, narrowed);
    }
    fonts_.emplace(key, made);
    return made;
}

HBRUSH GdiCache::BrushOf(ControlColor color) {
    const COLORREF rgb = ToColorRef(color.Resolve());
    if (const auto found = brushes_.find(rgb); found != brushes_.end())
        return found->second;
    const HBRUSH made = CreateSolidBrush(rgb);
    brushes_.emplace(rgb, made);
    return made;
}

} // namespace platform::forms::win32
