// Subcommands of the `vyr` executable register themselves here (one file per subcommand).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vyr_app {

struct Command {
    std::string name;
    std::string summary;
    /// Receives the arguments after the subcommand name; returns the process exit code.
    std::function<int(const std::vector<std::string>& args)> run;
};

std::vector<Command>& Commands();

struct RegisterCommand {
    explicit RegisterCommand(Command c) { Commands().push_back(std::move(c)); }
};

}  // namespace vyr_app
