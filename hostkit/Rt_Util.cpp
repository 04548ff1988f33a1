/*
 * Thin wrappers over the platform layer: ASCII-case text comparison and trimming, counting up the
 * number that ends a designator, environment and version queries, the host's, this library's and
 * the per-user folders, and swapping fixed bitmap colours for system colours. The functions keep
 * no state of their own, so each call asks the platform anew.
 */
#include "hostkit/Rt_Util.h"
#include "hostkit/HostText.h"
#include "platform/AsciiText.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/SystemColors.h"
#include "platform/SystemInfo.h"

#include <charconv>

namespace hostkit {

bool SameText(std::string_view a, std::string_view b) {
    return platform::EqualIgnoringAsciiCase(a, b);
}

bool SameTextTrim(std::string_view a, std::string_view b) {
    // The byte comparison comes first, so identical texts skip both trims.
    return a == b || platform::EqualIgnoringAsciiCase(platform::TrimBlanks(a), platform::TrimBlanks(b));
}

std::string TrimLeftText(std::string_view text) {
    return std::string(platform::TrimBlanksLeft(text));
}

std::string TrimRightText(std::string_view text) {
    return std::string(platform::TrimBlanksRight(text));
}

std::string IntegerToText(std::int32_t n) {
    return std::to_string(n);
}

bool IsDesignatorChar(char c) {
    return c == '-' || c == '.' || (c >= '0' && c <= '9');
}

void IncrementTrailingNumber(std::string& text, std::int32_t delta) {
    std::size_t start = text.size();
    // Walks back over '-', '.' and digits, so "R099" gives the run "099" and "N-2" gives "-2".
    while (start > 0 && IsDesignatorChar(text[start - 1])) {
        --start;
    }
    const std::string_view run = std::string_view(text).substr(start);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), number);
    // The whole run must parse. For "X1.5", from_chars stops at the dot, so end falls short and
    // the text is left unchanged.
    if (run.empty() || error != std::errc{} || end != run.data() + run.size()) {
        return;
    }
    // Summed wide, so a number near the 32-bit limit grows a digit instead of wrapping.
    std::string sum = std::to_string(static_cast<std::int64_t>(number) + delta);
    // Zeros are only added, never removed. "R007" + 1 sums to "8" and is padded to "008", while
    // "R099" + 1 gives "100" with no padding.
    if (sum.size() < run.size()) {
        sum.insert(0, run.size() - sum.size(), '0');
    }
    // Everything from the start of the run to the end is replaced, so the prefix before the number
    // is kept as it was.
    text.replace(start, std::string::npos, sum);
}

void IncrementTrailingNumberShort(std::string& text, std::int32_t delta) {
    IncrementTrailingNumber(text, delta);
    // The cut comes after the sum, so a number that grows the text past the counted length loses
    // its last characters.
    text = ToShortString(text);
}

std::string GetEnvironmentText(const std::string& name) {
    const auto value = platform::ReadEnvironmentVariable(name);
    // A value longer than ShortStringLength comes back empty, like an unset variable, rather than
    // cut.
    return value && value->size() <= ShortStringLength ? *value : std::string();
}

bool IsWindowsXPOrLater() {
    const platform::SystemVersion version = platform::GetSystemVersion();
    // Version 5.0 gives false; 5.1, 5.2 and any major version above 5 give true.
    return version.Major > 5 || (version.Major == 5 && version.Minor > 0);
}

platform::ModuleHandle HostModuleHandle() {
    return platform::MainProgramModule();
}

std::string HostFolder() {
    return platform::ExtractFileDir(platform::ModuleFileName(HostModuleHandle()));
}

std::string GetSpecialFolder(int number) {
    return platform::GetSpecialFolder(number);
}

std::string GetUserDataFolder() {
    std::string folder = platform::PerUserDataFolder();
    // The application-data folder is always there on Windows; on posix $XDG_CONFIG_HOME or ~/.config may not be yet.
    // A folder that cannot be made shows when the settings in it cannot be saved.
    platform::CreateFolderChain(folder);
    return folder;
}

std::string ModuleRelativePath(const std::string& name) {
    // The address of this very function finds the module holding this code, which may be a library
    // other than the host's main program.
    const std::string library =
        platform::ModuleFileName(platform::ModuleContaining(reinterpret_cast<const void*>(&ModuleRelativePath)));
    if (library.empty()) {
        return name;
    }
    return platform::SystemUpperCasePath(platform::JoinPath(platform::ExtractFileDir(library), name));
}

std::string SystemRelativePath(const std::string& name) {
    return platform::SystemUpperCasePath(platform::JoinPath(platform::JoinPath(HostFolder(), "System"), name));
}

void RecolorToSystem(platform::Bitmap& bitmap) {
    using platform::SystemColor;
    struct Replacement {
        platform::Color Fixed;
        SystemColor System;
    };
    // Replacements run in array order over the whole bitmap, so a pixel turned into a system
    // colour that equals a later fixed colour is replaced again by that later entry.
    static constexpr Replacement replacements[] = {
        {{255, 0, 255}, SystemColor::ButtonFace},        {{191, 191, 191}, SystemColor::ButtonFace},
        {{192, 192, 192}, SystemColor::ButtonFace},      {{128, 128, 128}, SystemColor::ButtonShadow},
        {{255, 255, 255}, SystemColor::ButtonHighlight},
    };
    for (const Replacement& r : replacements) {
        bitmap.ReplaceColor(r.Fixed, platform::GetSystemColor(r.System));
    }
}

} // namespace hostkit
