// The help texts of tessellon-sim: CLI11's layout (a column of names, their descriptions beside it), with every
// description wrapped at word ends to the width of a terminal instead of running on in one line, and the list of
// subcommands saying in a few words what each does.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

namespace hostsim {

class HelpFormatter : public CLI::Formatter {
public:
    std::string make_description(const CLI::App* app) const override;
    std::string make_option(const CLI::Option* option, bool isPositional) const override;
    std::string make_subcommand(const CLI::App* subcommand) const override;
    std::string make_footer(const CLI::App* app) const override;

private:
    // One row: the name in the first column, the description beside it.
    std::string formatRow(const std::string& name, const std::string& description) const;
};

} // namespace hostsim
