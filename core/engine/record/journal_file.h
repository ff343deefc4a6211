#pragma once
// The journal on disk: read, emptied, rewritten, and whether it is outdated.

#include "core/engine/base/engine_context.h"
#include "core/engine/record/journal_text.h"

#include <vector>

namespace kaeru {

// True when the journal is known to be outdated: by the context, or by the
// mark on disk beside it (the own files' `outdatedMark`), which outlives the
// process.
bool journalOutdated(const EngineContext& cx);
bool journalOutdated(FileSystem& files, const OwnFiles& own, bool outdated);

// How many renames the outdated journal does not record, read from the mark
// beside it; false when the mark tells no count (the journal was never
// started, or the mark is absent).
bool unrecordedRenames(FileSystem& files, const TextCatalogue& texts, const OwnFiles& own,
                       std::size_t& count);

// What the journal on disk records; none when it cannot be read.
JournalRecords readJournal(const EngineContext& cx);

// Replaces the journal by one without renames.
bool emptyJournal(const EngineContext& cx);

// Replaces the journal by one that records the renames of `records` that
// `kept` marks, whole or not at all.
bool rewriteJournal(const EngineContext& cx, const JournalRecords& records,
                    const std::vector<bool>& kept);

} // namespace kaeru
