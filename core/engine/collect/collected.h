#pragma once
// What a request's shape hands the one road: its entries in the order of the
// run, the names they are checked against, and what was left out before the
// run. Each shape is a collector that fills it or refuses the request.

#include "core/engine/question/plan_list.h"
#include "core/engine/question/plan_question.h"
#include "core/engine/rename/taken_names.h"
#include "core/engine/report/closing_notice.h"

#include <memory>
#include <string>
#include <vector>

namespace kaeru {

struct Collected {
    RequestShape shape = RequestShape::single;
    std::vector<std::string> sources; // full paths, in the order of the run
    std::string oldExt;               // the named entry's (a single entry, a same-folder run)
    std::string newExt;
    // The entries left out before the run: those that already carry the new
    // extension, and the names the code page cannot hold (counted in the
    // question too).
    RunCounts counted;
    // The request's entries left as they are, for the question's list.
    std::vector<KeptEntry> kept;
    // The current folder moves next to the last entry once the user agreed:
    // no entry of the run then holds it.
    bool enterLastFolder = false;
    // The names of the run's folders, of the kind the shape's entries call for.
    std::unique_ptr<TakenNames> names;
};

} // namespace kaeru
