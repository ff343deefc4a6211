/*
 * Fills in a run's shape, source, extensions and names from one entry already found, making no
 * check of its own.
 */
#include "core/engine/collect/single_entry.h"

#include "core/app/texts.h"
#include "core/engine/base/user_interface.h"

namespace kaeru {

Refused singleEntry(const EngineContext& cx, const FoundEntry& found, const std::string& newExt,
                    Collected& run) {
    cx.ui.setStatusTitle(cx.texts[text::statusPrefix] + cx.texts[text::statusCollecting]);
    run.shape = RequestShape::single;
    run.sources = {found.path};
    run.oldExt = found.oldExt;
    run.newExt = newExt;
    run.names = std::make_unique<ProbedNames>(cx);
    // An empty Refused tests false, which means nothing was refused.
    return {};
}

} // namespace kaeru
