/*
 * Parses a command's arguments against the options it declared and hands out the values as text,
 * numbers or choices. Declarations fill specs_, and order_ keeps their order for the usage text.
 * Parsing stores only what was given in values_, and Get falls back to the declared default. The
 * typed readers go through Get, so defaults pass the same range checks as given values. Errors are
 * printed where they are found, and callers only see false or nullopt.
 */
#include "options.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <type_traits>

#include "errors.h"

namespace vyr_app {

namespace {

template <typename T>
std::optional<T> ParseStrict(std::string_view text) {
    // from_chars refuses leading spaces and '+', and reads "0x10" as 0 followed by junk; the
    // first-digit check also refuses "inf", "nan" and ".5".
    const std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    // A lone "-" has size 1 and first 1, so it is refused here before text[first] is read.
    if (text.size() <= first || text[first] < '0' || text[first] > '9') return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12abc" fails, and a value too large for T fails through
    // ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Changes ASCII letters only, whatever the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    return ParseStrict<double>(text);
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return ParseStrict<std::int64_t>(text);
}

// Returns the spelling from choices, so callers can compare the result exactly. The first match
// wins.
std::optional<std::string> FindChoice(std::string_view text,
                                      const std::vector<std::string>& choices) {
    for (const auto& c : choices)
        if (SameIgnoringCase(c, text)) return c;
    return std::nullopt;
}

Options::Options(std::string command) : command_(std::move(command)) {}

Options& Options::Declare(const std::string& declaration, Spec spec) {
    // "--frames N" splits into the name "--frames" and the metavar "N". Without a space a value
    // option gets "VALUE". Declare each name once: a second declaration replaces the first in
    // specs_ but is listed twice in order_.
    const std::size_t space = declaration.find(' ');
    const std::string name = declaration.substr(0, space);
    if (!spec.flag)
        spec.metavar = space == std::string::npos ? "VALUE" : declaration.substr(space + 1);
    order_.push_back(name);
    specs_[name] = std::move(spec);
    return *this;
}

Options& Options::Value(const std::string& declaration, const std::string& help,
                        const std::string& fallback) {
    return Declare(declaration, Spec{"", help, fallback, false, false});
}

Options& Options::Required(const std::string& declaration, const std::string& help) {
    return Declare(declaration, Spec{"", help, "", false, true});
}

Options& Options::Flag(const std::string& name, const std::string& help) {
    return Declare(name, Spec{"", help, "", true, false});
}

bool Options::Fail(const std::string& message) const {
    WriteError("vyr ", command_, ": ", message, "\n");
    return false;
}

bool Options::Parse(const std::vector<std::string>& args) {
    return ParseArguments(args, false);
}

bool Options::ParseRecorded(const std::vector<std::string>& args) {
    return ParseArguments(args, true);
}

// emptyValuesStand lets recorded arguments keep empty values that are refused on a command line.
// Parsing stops at the first error.
bool Options::ParseArguments(const std::vector<std::string>& args, bool emptyValuesStand) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // Help returns true and skips the required check, so callers have to ask HelpShown before
        // they use any value.
        if (arg == "--help" || arg == "-h") {
            PrintUsage();
            helpShown_ = true;
            return true;
        }
        std::string value;
        bool inlineValue = false;
        // Only the first '=' splits, so "--data=a=b" gives the value "a=b".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // Words without "--" are collected only if the command declared rest arguments; otherwise
        // they end up as unknown options below.
        if (!restMetavar_.empty() && arg.rfind("--", 0) != 0) {
            rest_.push_back(arg);
            continue;
        }
        auto it = specs_.find(arg);
        if (it == specs_.end())
            return Fail("unknown option '" + args[i] + "' (see 'vyr " + command_ + " --help')");
        // The second of two would silently win: say so instead.
        if (values_.contains(arg)) return Fail("option " + arg + " is given twice");
        if (it->second.flag) {
            if (inlineValue) return Fail("option " + arg + " takes no value");
            values_[arg] = "1";
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) return Fail("option " + arg + " needs a value");
            // The next argument is taken whatever it starts with, which lets a negative number be
            // a value.
            value = args[++i];
        }
        if (value.empty() && !emptyValuesStand)
            return Fail("option " + arg + " needs a value, got an empty one");
        values_[arg] = value;
    }
    // Required options have an empty default, so an empty Get means missing. An empty recorded
    // value is refused here too.
    for (const auto& name : order_)
        if (specs_.at(name).required && Get(name).empty())
            return Fail(name + " " + specs_.at(name).metavar + " is required (see 'vyr " +
                        command_ + " --help')");
    return true;
}

std::string Options::Get(const std::string& name) const {
    if (auto it = values_.find(name); it != values_.end()) return it->second;
    if (auto it = specs_.find(name); it != specs_.end()) return it->second.fallback;
    return "";
}

// True only for options that were given, not for ones that merely have a default.
bool Options::Has(const std::string& name) const {
    return values_.count(name) > 0;
}

bool Options::IsFlag(const std::string& name) const {
    const auto it = specs_.find(name);
    return it != specs_.end() && it->second.flag;
}

std::optional<double> Options::Number(const std::string& name, double min, double max) const {
    const std::string text = Get(name);
    const std::optional<double> v = ParseNumber(text);
    // An option without a default that was not given reads as "" and fails here, so test Has first
    // for optional numbers.
    if (!v || !(*v >= min && *v <= max)) {
        WriteError("vyr ", command_, ": ", name, " expects a number from ", min, " to ", max,
                   ", got '", text, "'\n");
        return std::nullopt;
    }
    return v;
}

std::optional<std::int64_t> Options::Integer(const std::string& name, std::int64_t min,
                                             std::int64_t max) const {
    const std::string text = Get(name);
    const std::optional<std::int64_t> v = ParseInteger(text);
    if (!v || *v < min || *v > max) {
        WriteError("vyr ", command_, ": ", name, " expects a whole number from ", min, " to ", max,
                   ", got '", text, "'\n");
        return std::nullopt;
    }
    return v;
}

std::optional<std::string> Options::Choice(const std::string& name,
                                           const std::vector<std::string>& choices) const {
    const std::string text = Get(name);
    if (std::optional<std::string> choice = FindChoice(text, choices)) return choice;
    std::string listed;
    for (const auto& c : choices) listed += " " + c;
    WriteError("vyr ", command_, ": ", name, " expects one of", listed, ", got '", text, "'\n");
    return std::nullopt;
}

std::string Options::UsageLine() const {
    std::string line = "vyr " + command_;
    for (const auto& name : order_) {
        const Spec& s = specs_.at(name);
        const std::string part = s.flag ? name : name + " " + s.metavar;
        // Optional parts get brackets: "vyr view [--frames N]".
        line += s.required ? " " + part : " [" + part + "]";
    }
    if (!restMetavar_.empty()) line += " " + restMetavar_;
    return line;
}

void Options::PrintUsage() const {
    std::cout << "usage: " << UsageLine() << "\n\noptions:\n";
    for (const auto& name : order_) {
        const Spec& s = specs_.at(name);
        std::cout << "  " << name << (s.flag ? "" : " " + s.metavar) << "\n      " << s.help;
        if (!s.flag && !s.fallback.empty()) std::cout << " (default: " << s.fallback << ")";
        std::cout << "\n";
    }
    if (!restMetavar_.empty()) std::cout << "  " << restMetavar_ << "\n      " << restHelp_ << "\n";
    // --help is handled by the parser and not declared, so it is absent from order_ and printed
    // separately.
    std::cout << "  --help\n      show this text\n";
    if (!notes_.empty()) std::cout << "\n" << notes_;
}

}  // namespace vyr_app
