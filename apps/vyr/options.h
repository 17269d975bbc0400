// A small, strict option parser for the subcommands: unknown options and bad values are errors.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vyr_app {

class Options {
  public:
    /// `usage` is printed by --help. Each option is "--name"; flags take no value.
    Options(std::string command, std::string usage);
    Options& Value(const std::string& name, const std::string& help,
                   const std::string& fallback = "");
    Options& Flag(const std::string& name, const std::string& help);

    /// Parses; on --help prints usage and sets HelpShown. Returns false (after printing a
    /// message to stderr) on an unknown option or a missing value.
    bool Parse(const std::vector<std::string>& args);
    bool HelpShown() const { return helpShown_; }

    std::string Get(const std::string& name) const;
    bool Has(const std::string& name) const;
    /// Reads a number option; on a bad value prints an error naming the option and returns nullopt.
    std::optional<double> Number(const std::string& name, double min, double max) const;
    std::optional<std::int64_t> Integer(const std::string& name, std::int64_t min,
                                        std::int64_t max) const;
    /// Reads an option that must be one of `choices`.
    std::optional<std::string> Choice(const std::string& name,
                                      const std::vector<std::string>& choices) const;
    void PrintUsage() const;

  private:
    struct Spec {
        std::string help;
        std::string fallback;
        bool flag = false;
    };
    std::string command_;
    std::string usage_;
    std::vector<std::string> order_;
    std::map<std::string, Spec> specs_;
    std::map<std::string, std::string> values_;
    bool helpShown_ = false;
};

}  // namespace vyr_app
