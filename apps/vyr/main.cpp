// vyr: the game's single executable (play | simulate | map | ...).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "black_box.h"
#include "command.h"
#include "errors.h"

namespace vyr_app {
// A static inside the function is built on the first call. The RegisterCommand objects of other
// files call this during static initialization, in an unspecified order, so a plain global might
// not exist yet.
std::vector<Command>& Commands() {
    static std::vector<Command> commands;
    return commands;
}
}  // namespace vyr_app

namespace {
void PrintHelp() {
    std::cout
        << "vyr: a touch-controlled team arena game\n\nusage: vyr COMMAND [OPTIONS]\n\ncommands:\n";
    for (const auto& c : vyr_app::Commands())
        std::cout << "  " << c.name << "\n      " << c.summary << "\n";
    std::cout << "\n'vyr COMMAND --help' describes a command's options; 'vyr --version' prints "
                 "the version.\n";
}

int Run(const std::vector<std::string>& args) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp();
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--version" || args[0] == "version") {
        std::cout << "vyr " << VYR_VERSION << "\n";
        return 0;
    }
    for (const auto& c : vyr_app::Commands())
        if (c.name == args[0]) return c.run(std::vector<std::string>(args.begin() + 1, args.end()));
    vyr_app::WriteError("vyr: unknown command '", args[0], "' (see 'vyr --help')\n");
    return 2;
}

/// Whatever a command printed must have reached its reader: a help text or a report lost to a
/// full disk or a closed pipe is a failure, whichever command wrote it.
bool OutputWritten() {
    std::cout.flush();
    return std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout);
}
}  // namespace

int main(int argc, char** argv) {
    vyr_app::BlackBox::Install();
    const int exit = Run(std::vector<std::string>(argv + 1, argv + argc));
    // A command that failed has said why already.
    if (exit != 0 || OutputWritten()) return exit;
    vyr_app::WriteError("vyr: cannot write the output: ", std::strerror(errno), "\n");
    return 1;
}
