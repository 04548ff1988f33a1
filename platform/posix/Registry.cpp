// The registry stand-in: one profile file, one section per key (its full path), one entry per value, written as
// "sz:" and the escaped text or "dword:" and the decimal number, in quotes.
#include "platform/Registry.h"
#include "platform/AsciiText.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Profile.h"

#include <charconv>

namespace platform {

namespace {

// Each entry starts with its type tag, so reading a value as the other type gives nullopt.
constexpr std::string_view StringTag = "sz:";
constexpr std::string_view IntegerTag = "dword:";

std::string StorePath() {
    return JoinPath(PerUserDataFolder(), "Registry.ini");
}

std::string NormalKey(const std::string& key) {
    std::string_view k = key;
    // Backslashes at both ends are trimmed, so "\Software\App\" and "Software\App" name the same
    // section.
    while (!k.empty() && k.front() == '\\') {
        k.remove_prefix(1);
    }
    while (!k.empty() && k.back() == '\\') {
        k.remove_suffix(1);
    }
    return std::string(k);
}

// Keeps a value on one line of the store.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        // The backslash is doubled so that a text holding a backslash before "n" reads back as
        // written rather than as a newline.
        case '\\':
            out += "\\\\";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        // Any other escaped character stands for itself, so a doubled backslash gives one.
        out += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    }
    return out;
}

bool IsSubkeyOf(const std::string& section, const std::string& key) {
    // The character after the prefix must be a backslash, and the comparison ignores ASCII case,
    // so key "A\B" matches section "a\b\c" but not "A\BC".
    return section.size() > key.size() && section[key.size()] == '\\' &&
           EqualIgnoringAsciiCase(std::string_view(section).substr(0, key.size()), key);
}

// The raw entry of a value; nullopt when missing.
std::optional<std::string> ReadEntry(const std::string& key, const std::string& name) {
    return ProfileFile(StorePath()).Value(NormalKey(key), name);
}

bool WriteEntry(const std::string& key, const std::string& name, const std::string& entry) {
    const std::string normal = NormalKey(key);
    // A key made only of backslashes trims to empty and is refused, and the folder is created
    // before anything is saved.
    if (normal.empty() || !CreateFolderChain(PerUserDataFolder())) {
        return false;
    }
    ProfileFile store(StorePath());
    return store.Write(normal, name, entry) && store.Save();
}

} // namespace

bool RegistryWriteString(const std::string& key, const std::string& name, const std::string& value) {
    return WriteEntry(key, name, std::string(StringTag) + Escape(value));
}

bool RegistryWriteInteger(const std::string& key, const std::string& name, std::int32_t value) {
    return WriteEntry(key, name, std::string(IntegerTag) + std::to_string(value));
}

std::optional<std::string> RegistryReadString(const std::string& key, const std::string& name) {
    const auto entry = ReadEntry(key, name);
    if (!entry || !entry->starts_with(StringTag)) {
        return std::nullopt;
    }
    // The tag is removed before unescaping.
    return Unescape(std::string_view(*entry).substr(StringTag.size()));
}

std::optional<std::int32_t> RegistryReadInteger(const std::string& key, const std::string& name) {
    const auto entry = ReadEntry(key, name);
    if (!entry || !entry->starts_with(IntegerTag)) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const char* first = entry->data() + IntegerTag.size();
    const char* last = entry->data() + entry->size();
    // The whole rest must be a number in the 32-bit range: "dword:-5" gives -5, but "dword:12x" or
    // an overflowing number gives nullopt.
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string> RegistryValueNames(const std::string& key) {
    return ProfileFile(StorePath()).Keys(NormalKey(key));
}

bool RegistryKeyExists(const std::string& key) {
    const std::string normal = NormalKey(key);
    for (const std::string& section : ProfileFile(StorePath()).Sections()) {
        // A key exists if it has its own section or any subkey section, even with no values of its
        // own.
        if (EqualIgnoringAsciiCase(section, normal) || IsSubkeyOf(section, normal)) {
            return true;
        }
    }
    return false;
}

bool RegistryEraseKey(const std::string& key) {
    const std::string normal = NormalKey(key);
    ProfileFile store(StorePath());
    bool changed = false;
    for (const std::string& section : store.Sections()) {
        if (EqualIgnoringAsciiCase(section, normal) || IsSubkeyOf(section, normal)) {
            store.EraseSection(section);
            changed = true;
        }
    }
    // The key and all its subkeys are erased; when nothing matched, nothing is saved and the call
    // counts as success.
    return !changed || store.Save();
}

} // namespace platform
