#include "options.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace vyr_app {

Options::Options(std::string command, std::string usage)
    : command_(std::move(command)), usage_(std::move(usage)) {}

Options& Options::Value(const std::string& name, const std::string& help,
                        const std::string& fallback) {
    order_.push_back(name);
    specs_[name] = Spec{help, fallback, false};
    return *this;
}

Options& Options::Flag(const std::string& name, const std::string& help) {
    order_.push_back(name);
    specs_[name] = Spec{help, "", true};
    return *this;
}

bool Options::Parse(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (arg == "--help" || arg == "-h") {
            PrintUsage();
            helpShown_ = true;
            return true;
        }
        std::string value;
        bool inlineValue = false;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        auto it = specs_.find(arg);
        if (it == specs_.end()) {
            std::cerr << "vyr " << command_ << ": unknown option '" << args[i] << "' (see 'vyr "
                      << command_ << " --help')\n";
            return false;
        }
        if (it->second.flag) {
            if (inlineValue) {
                std::cerr << "vyr " << command_ << ": option " << arg << " takes no value\n";
                return false;
            }
            values_[arg] = "1";
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                std::cerr << "vyr " << command_ << ": option " << arg << " needs a value\n";
                return false;
            }
            value = args[++i];
        }
        values_[arg] = value;
    }
    return true;
}

std::string Options::Get(const std::string& name) const {
    if (auto it = values_.find(name); it != values_.end()) return it->second;
    if (auto it = specs_.find(name); it != specs_.end()) return it->second.fallback;
    return "";
}

bool Options::Has(const std::string& name) const {
    return values_.count(name) > 0;
}

std::optional<double> Options::Number(const std::string& name, double min, double max) const {
    const std::string text = Get(name);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !(v >= min && v <= max)) {
        std::cerr << "vyr " << command_ << ": " << name << " expects a number from " << min
                  << " to " << max << ", got '" << text << "'\n";
        return std::nullopt;
    }
    return v;
}

std::optional<std::int64_t> Options::Integer(const std::string& name, std::int64_t min,
                                             std::int64_t max) const {
    const std::string text = Get(name);
    std::int64_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || v < min ||
        v > max) {
        std::cerr << "vyr " << command_ << ": " << name << " expects a whole number from " << min
                  << " to " << max << ", got '" << text << "'\n";
        return std::nullopt;
    }
    return v;
}

std::optional<std::string> Options::Choice(const std::string& name,
                                           const std::vector<std::string>& choices) const {
    const std::string text = Get(name);
    for (const auto& c : choices)
        if (c == text) return text;
    std::cerr << "vyr " << command_ << ": " << name << " expects one of";
    for (const auto& c : choices) std::cerr << " " << c;
    std::cerr << ", got '" << text << "'\n";
    return std::nullopt;
}

void Options::PrintUsage() const {
    std::cout << "usage: vyr " << command_ << " " << usage_ << "\n\noptions:\n";
    for (const auto& name : order_) {
        const Spec& s = specs_.at(name);
        std::cout << "  " << name << (s.flag ? "" : " VALUE") << "\n      " << s.help;
        if (!s.flag && !s.fallback.empty()) std::cout << " (default: " << s.fallback << ")";
        std::cout << "\n";
    }
    std::cout << "  --help\n      show this text\n";
}

}  // namespace vyr_app
