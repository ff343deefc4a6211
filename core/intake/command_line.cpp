#include "core/intake/command_line.h"

#include "core/files/file_system.h"
#include "core/intake/field_paths.h"
#include "core/text/path_parts.h"

namespace kaeru {

namespace {

// A path that depends on the current folder or drive: not "X:\..." nor a
// network or device path ("\\...").
bool isRelative(const std::string& path) {
    const bool driveRooted = path.size() >= 3 && path[1] == ':' && path[2] == '\\';
    const bool network = path.size() >= 2 && path[0] == '\\' && path[1] == '\\';
    return !driveRooted && !network;
}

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

// Windows' rules, on UTF-16 or on UTF-8 alike: no unit of a character
// beyond ASCII reads as a blank, a quote or a backslash.
template <typename Text> std::vector<Text> splitBy(const Text& arguments) {
    std::vector<Text> parts;
    Text current;
    bool inArgument = false;
    bool quoted = false;
    std::size_t backslashes = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto c = arguments[i];
        if (c == '\\') {
            ++backslashes;
            inArgument = true;
            continue;
        }
        if (c == '"') {
            current.append(backslashes / 2, '\\');
            if (backslashes % 2 == 0) {
                quoted = !quoted;
            } else if (quoted) {
                // A double quote is never part of a Windows name: the lone
                // backslash is the name's own ("C:\" as Explorer quotes a
                // root or a folder) and the quote closes.
                current.push_back('\\');
                quoted = false;
            } else {
                current.push_back(c);
            }
            backslashes = 0;
            inArgument = true;
            continue;
        }
        current.append(backslashes, '\\');
        backslashes = 0;
        if ((c == ' ' || c == '\t') && !quoted) {
            if (inArgument) parts.push_back(current);
            current.clear();
            inArgument = false;
            continue;
        }
        current.push_back(c);
        inArgument = true;
    }
    current.append(backslashes, '\\');
    if (inArgument) parts.push_back(current);
    return parts;
}

} // namespace

std::vector<std::wstring> splitArguments(const std::wstring& arguments) {
    return splitBy(arguments);
}

std::vector<std::string> splitArguments(const std::string& arguments) {
    return splitBy(arguments);
}

std::string commandLineArguments(const std::string& commandLine) {
    return argumentsAfterName(commandLine);
}

std::wstring commandLineArguments(const std::wstring& commandLine) {
    return argumentsAfterName(commandLine);
}

std::string takeCommandLinePath(const std::string& arguments, FileSystem& files) {
    std::string path = arguments;
    if (!path.empty() && path.front() == '"' && path.back() == '"') {
        path = path.size() >= 2 ? path.substr(1, path.size() - 2) : std::string();
    }

    const long long size = files.probeSize(path);
    // A relative path is made full while the folder it names an entry of is
    // current: the program's folder becomes current next.
    if (size != -1) return path.empty() || !isRelative(path) ? path : files.fullPath(path);

    if (files.countFolders(path) != 1) return {};
    // A folder matched only through wildcards, or one that may not be
    // entered, cannot become the current folder: ignore it like any other
    // unusable command line.
    if (path.find_first_of("*?") != std::string::npos) return {};
    // Resolved before the current folder moves: a relative text would name
    // another entry, or none, once the folder's parent is current.
    const std::string full = files.fullPath(path);
    if (full.empty()) return {};
    if (!files.changeFolder(full)) return {};
    files.changeFolder(parentFolder);
    return full;
}

std::string takeCommandLineText(const std::string& whole, const std::vector<std::string>& arguments,
                                FileSystem& files) {
    std::string single = takeCommandLinePath(whole, files);
    // A launcher's blank after the one path, or a second blank after the
    // program's name, is no part of the path.
    const std::size_t first = whole.find_first_not_of(" \t");
    const std::size_t last = whole.find_last_not_of(" \t");
    if (single.empty() && first != std::string::npos && (first > 0 || last + 1 < whole.size()))
        single = takeCommandLinePath(whole.substr(first, last + 1 - first), files);
    if (!single.empty() || arguments.size() < 2) return single;
    std::vector<std::string> named;
    for (const std::string& argument : arguments) {
        if (argument.empty() || !files.exists(argument)) continue;
        const std::string full = files.fullPath(argument);
        // A folder named with a separator at its end, or a drive root, is
        // left out as the single path leaves it.
        if (full.empty() || pathName(full).empty()) continue;
        named.push_back(full);
    }
    if (named.size() == 1) return takeCommandLinePath(named.front(), files);
    return named.size() >= 2 ? selectionText(named) : std::string();
}

} // namespace kaeru
