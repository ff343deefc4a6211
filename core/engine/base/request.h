#pragma once
// A request to change an extension, taken from the panel's fields when the
// change is confirmed, and the way a request ends when it is refused.

#include <cstddef>
#include <optional>
#include <string>

namespace kaeru {

// What the fields held when the change was confirmed. The fields stay
// editable during the run's pauses; the run keeps to the request it was
// started with.
struct Request {
    std::string path; // one path, or a selection of quoted paths
    std::string newExt;
    bool sameFolder = false;
    // Names the code page cannot hold, left out of the selection before it
    // reached the field.
    std::size_t leftOut = 0;
};

// Why a request ended before anything was changed: the notice that says so.
// The field whose text a refusal is about, selected for the next try; none
// for a change the user declined.
enum class AtFault { path, newExtension, none };

struct Refusal {
    std::string text;
    std::string caption;
    AtFault atFault = AtFault::path;
};

// How a stage of a request ends: with the refusal that stops it before
// anything changed, or empty when it went on.
using Refused = std::optional<Refusal>;

} // namespace kaeru
