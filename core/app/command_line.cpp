#include "core/app/command_line.h"

#include "core/engine/file_system.h"

namespace kaeru {

namespace {

template <typename Text> Text argumentsAfterName(const Text& commandLine) {
    std::size_t i = 0;
    bool quoted = false;
    for (; i < commandLine.size(); ++i) {
        const auto c = commandLine[i];
        if (c == '"')
            quoted = !quoted;
        else if ((c == ' ' || c == '\t') && !quoted)
            break;
    }
    if (i < commandLine.size()) ++i; // the single blank after the name
    return commandLine.substr(i);
}

} // namespace

std::string commandLineArguments(const std::string& commandLine) {
    return argumentsAfterName(commandLine);
}

std::wstring commandLineArguments(const std::wstring& commandLine) {
    return argumentsAfterName(commandLine);
}

std::string takeCommandLinePath(const std::string& arguments, const MessageTable& messages,
                                FileSystem& files) {
    std::string path = arguments;
    const std::string& quote = messages[msg::doubleQuote];
    if (!path.empty() && path.front() == quote[0] && path.back() == quote[0]) {
        path = path.size() >= 2 ? path.substr(1, path.size() - 2) : std::string();
    }

    const long long size = files.probeSize(path);
    if (size != -1) return path.empty() ? std::string() : path;

    if (files.countFolders(path) != 1) return {};
    // A folder matched only through wildcards, or one that may not be
    // entered, cannot become the current folder: ignore it like any other
    // unusable command line. '*' and '?' are below every trail byte, so a
    // plain byte search is safe in code page 932.
    if (path.find_first_of("*?") != std::string::npos) return {};
    // Resolved before the current folder moves: a relative text would name
    // another entry, or none, once the folder's parent is current.
    const std::string full = files.fullPath(path);
    if (full.empty()) return {};
    if (!files.changeFolder(full)) return {};
    files.changeFolder(messages[msg::parentFolder]);
    return full;
}

} // namespace kaeru
