/*
 * Carries a match's options into a replay file and back. TakeOptions flattens parsed options into
 * name and value texts for recording; LoadReplay reads a file and checks who recorded it;
 * ReplayArguments turns its texts into an argument list for the ordinary option parser. A set flag
 * thus travels as "1" and returns as its bare name, while "0" returns as nothing.
 */
#include "replay_options.h"

#include <algorithm>

#include "errors.h"

namespace vyr_app {

std::vector<std::string> MatchOptionNames(std::initializer_list<const char*> more) {
    std::vector<std::string> names = {"--seed",   "--hero",      "--team",
                                      "--allies", "--adae-lane", "--jelina-lane"};
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

std::vector<std::pair<std::string, std::string>> TakeOptions(
    const Options& options, const std::vector<std::string>& names) {
    std::vector<std::pair<std::string, std::string>> taken;
    for (const std::string& name : names)
        taken.emplace_back(
            name, options.IsFlag(name) ? (options.Has(name) ? "1" : "0") : options.Get(name));
    return taken;
}

std::optional<VYR::Content::ReplayFile> LoadReplay(const Options& options,
                                                   const std::vector<std::string>& recorders,
                                                   const std::vector<std::string>& names) {
    const std::string prefix = "vyr " + options.Command() + ": ";
    // Checked before the file is opened, so a conflicting option is reported even when the file
    // cannot be read.
    for (const std::string& name : names)
        if (options.Has(name)) {
            WriteError(prefix, name,
                       " cannot be given with --replay: the replay file holds "
                       "the match's options\n");
            return std::nullopt;
        }
    const std::string file = options.Get("--replay");
    VYR::Content::ReplayFile replay;
    if (const platform::Status read = VYR::Content::ReadReplayFile(file, replay); !read) {
        WriteError(prefix, "cannot replay ", read.Message(), "\n");
        return std::nullopt;
    }
    // A readable file is still refused if its recorder is not one the caller can replay; the
    // message names the command that can.
    if (std::find(recorders.begin(), recorders.end(), replay.recorder) == recorders.end()) {
        WriteError(prefix, "cannot replay ", file, ": it was recorded by vyr ", replay.recorder,
                   "; replay it with vyr ", replay.recorder, " --replay\n");
        return std::nullopt;
    }
    return replay;
}

std::optional<std::vector<std::string>> ReplayArguments(const Options& options,
                                                        const VYR::Content::ReplayFile& replay,
                                                        const std::vector<std::string>& names,
                                                        const std::vector<std::string>& keep) {
    // A replay may come from anyone: it names the match, never a file or folder of this
    // machine to read or write, whichever command recorded it.
    static const std::vector<std::string> kPaths = {"--data",       "--record",  "--replay",
                                                    "--timeline",   "--jsonl",   "--screenshot",
                                                    "--seed-range", "--matches", "--jobs"};
    std::vector<std::string> args;
    for (const auto& [name, value] : replay.options) {
        // Tested before the lookup in `names`, because that step passes over unknown options of
        // another command's file; in this order a path option is refused whoever recorded it.
        if (std::find(kPaths.begin(), kPaths.end(), name) != kPaths.end()) {
            WriteError("vyr ", options.Command(), ": cannot replay ", options.Get("--replay"),
                       ": a replay file cannot set ", name,
                       " (it names the match only, never files or runs of this machine)\n");
            return std::nullopt;
        }
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            // Under vyr play, an unknown option in a file from vyr simulate is skipped, but in a
            // file from vyr play it is an error.
            if (replay.recorder != options.Command()) continue;
            WriteError("vyr ", options.Command(), ": cannot replay ", options.Get("--replay"),
                       ": option ", name, " is not one of a ", replay.recorder, " match\n");
            return std::nullopt;
        }
        // The parser takes flags without a value, so the recorded "1" or "0" decides whether the
        // name is passed at all.
        if (options.IsFlag(name)) {
            if (value != "0" && value != "1") {
                WriteError("vyr ", options.Command(), ": cannot replay ", options.Get("--replay"),
                           ": option ", name, " expects 0 or 1, got '", value, "'\n");
                return std::nullopt;
            }
            if (value == "1") args.push_back(name);
            continue;
        }
        // The value is passed on even when empty, so the result is meant for ParseRecorded; Parse
        // would reject it.
        args.push_back(name);
        args.push_back(value);
    }
    // `keep` and `names` must not overlap: an option from both the file and the command line would
    // appear twice, which the parser refuses.
    for (const std::string& name : keep)
        if (options.Has(name)) {
            args.push_back(name);
            args.push_back(options.Get(name));
        }
    return args;
}

}  // namespace vyr_app
