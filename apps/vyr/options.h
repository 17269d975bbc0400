// A small, strict option parser for the subcommands: unknown options and bad values are errors.
//
// An option is declared as "--name" or "--name METAVAR" (the word shown for its value); the
// usage line of --help is built from the declarations, so it lists every option there is.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyr_app {

/// The one number syntax of every option: an optional '-', decimal digits, for `double` also a
/// fraction and an exponent; nothing before or after (no spaces, no '+', no hexadecimal, no
/// "inf" or "nan"). Returns nullopt on anything else, or when the value does not fit.
std::optional<double> ParseNumber(std::string_view text);
std::optional<std::int64_t> ParseInteger(std::string_view text);
/// The one of `choices` that `text` names in any letter case, as spelt in `choices`.
std::optional<std::string> FindChoice(std::string_view text,
                                      const std::vector<std::string>& choices);

class Options {
  public:
    explicit Options(std::string command);
    /// An option with a value; `declaration` is "--name METAVAR".
    Options& Value(const std::string& declaration, const std::string& help,
                   const std::string& fallback = "");
    /// A value option that must be given (shown without brackets in the usage line).
    Options& Required(const std::string& declaration, const std::string& help);
    Options& Flag(const std::string& name, const std::string& help);
    /// Words that are not options (files, say) are taken, in order, as Rest(); without this
    /// declaration they are errors.
    Options& Rest(const std::string& metavar, const std::string& help) {
        restMetavar_ = metavar;
        restHelp_ = help;
        return *this;
    }
    const std::vector<std::string>& RestValues() const { return rest_; }
    /// Text printed after the options by --help (the controls of a window command).
    Options& Notes(std::string text) {
        notes_ = std::move(text);
        return *this;
    }

    /// Parses a command line; on --help prints usage and sets HelpShown. Returns false (after
    /// printing a message to stderr) on an unknown option, a missing or empty value, an option
    /// given twice or a missing required option.
    bool Parse(const std::vector<std::string>& args);
    /// Parses the options a replay file recorded: as Parse, but an empty value stands (a
    /// recording keeps every match option, the empty defaults included).
    bool ParseRecorded(const std::vector<std::string>& args);
    bool HelpShown() const { return helpShown_; }
    /// The subcommand these options belong to ("simulate").
    const std::string& Command() const { return command_; }

    std::string Get(const std::string& name) const;
    bool Has(const std::string& name) const;
    bool IsFlag(const std::string& name) const;
    /// Reads a number option; on a bad value prints an error naming the option and returns nullopt.
    std::optional<double> Number(const std::string& name, double min, double max) const;
    std::optional<std::int64_t> Integer(const std::string& name, std::int64_t min,
                                        std::int64_t max) const;
    /// Reads an option that must be one of `choices`, in any letter case; returns the choice as
    /// spelt in `choices`.
    std::optional<std::string> Choice(const std::string& name,
                                      const std::vector<std::string>& choices) const;
    /// "vyr COMMAND [--a N] [--flag] --required FILE": every declared option, in order.
    std::string UsageLine() const;
    void PrintUsage() const;

  private:
    struct Spec {
        std::string metavar;  // empty for flags
        std::string help;
        std::string fallback;
        bool flag = false;
        bool required = false;
    };
    Options& Declare(const std::string& declaration, Spec spec);
    bool ParseArguments(const std::vector<std::string>& args, bool emptyValuesStand);
    bool Fail(const std::string& message) const;

    std::string command_;
    std::vector<std::string> order_;
    std::map<std::string, Spec> specs_;
    std::map<std::string, std::string> values_;
    bool helpShown_ = false;
    std::string notes_;
    std::string restMetavar_, restHelp_;
    std::vector<std::string> rest_;
};

}  // namespace vyr_app
