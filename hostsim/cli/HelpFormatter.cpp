#include "hostsim/cli/HelpFormatter.h"

#include <algorithm>
#include <sstream>

namespace hostsim {

namespace {

// The width help texts are wrapped to: a terminal's usual 80 columns.
constexpr size_t HelpWidth = 80;
// Where a name in the first column starts.
constexpr size_t NameIndent = 2;

// Text broken into lines of at most Width characters at blanks, each line after the first indented by Indent blanks
// (the first is taken to start there); a word longer than a line stands alone on its line. Ends with a line end.
std::string wrapText(const std::string& text, size_t indent, size_t width) {
    std::istringstream words(text);
    std::string out;
    std::string word;
    size_t column = indent;
    bool lineEmpty = true;
    while (words >> word) {
        if (!lineEmpty && column + 1 + word.size() > width) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineEmpty = false;
    }
    return out + "\n";
}

// What a subcommand does in a few words, for the list of subcommands: its description up to the first colon,
// semicolon or full stop; its own help gives the rest.
std::string summaryOf(const std::string& description) {
    size_t end = description.size();
    for (const char* mark : {": ", "; ", ". "})
        end = std::min(end, description.find(mark));
    if (end == description.size() && !description.empty() && description.back() == '.')
        --end;
    return description.substr(0, end);
}

} // namespace

std::string HelpFormatter::make_description(const CLI::App* app) const {
    const std::string description = app->get_description();
    return description.empty() ? std::string() : wrapText(description, 0, HelpWidth);
}

std::string HelpFormatter::make_footer(const CLI::App* app) const {
    const std::string footer = app->get_footer();
    return footer.empty() ? std::string() : wrapText(footer, 0, HelpWidth);
}

std::string HelpFormatter::make_option(const CLI::Option* option, bool isPositional) const {
    return formatRow(make_option_name(option, isPositional) + make_option_opts(option), make_option_desc(option));
}

std::string HelpFormatter::make_subcommand(const CLI::App* subcommand) const {
    return formatRow(subcommand->get_display_name(true), summaryOf(subcommand->get_description()));
}

std::string HelpFormatter::formatRow(const std::string& name, const std::string& description) const {
    std::string row = std::string(NameIndent, ' ') + name;
    if (description.empty())
        return row + "\n";
    // A name that fills its column puts the description on the next line, as CLI11 does.
    if (row.size() >= column_width_)
        row += "\n" + std::string(column_width_, ' ');
    else
        row += std::string(column_width_ - row.size(), ' ');
    return row + wrapText(description, column_width_, HelpWidth);
}

} // namespace hostsim
