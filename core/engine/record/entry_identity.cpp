#include "core/engine/record/entry_identity.h"

namespace kaeru {

RecordedEntry compareWithRecord(const JournalEntry& recorded, const FolderEntry& now,
                                bool indexSurvivesRename) {
    if (!recorded.identified) return RecordedEntry::same;
    if (now.id.volume != recorded.id.volume) return RecordedEntry::another;
    if ((indexSurvivesRename || !recorded.stamped) && now.id.index != recorded.id.index)
        return RecordedEntry::another;
    if (!recorded.stamped) return RecordedEntry::same;
    if (now.folder != recorded.folder) return RecordedEntry::another;
    // A folder is known by its index: its times may move with its contents
    // (Wine on ext4 gives the last change as the creation time), and a file
    // saved into it does not make it another folder. Where the index may
    // move through a rename (FAT), the creation time decides.
    if (now.folder && indexSurvivesRename) return RecordedEntry::same;
    // A new file made under the name has a new last-write time too; where
    // the file system reports the last change as the creation time (Wine on
    // ext4), an edit moves both. Either way the file is not as the run left
    // it, which is what the reason says.
    if (!now.folder &&
        (now.stamp.written != recorded.stamp.written || now.stamp.size != recorded.stamp.size))
        return RecordedEntry::changedSince;
    if (now.stamp.created != recorded.stamp.created) return RecordedEntry::another;
    return RecordedEntry::same;
}

void recordEntry(JournalEntry& line, const FolderEntry& entry) {
    line.identified = true;
    line.id = entry.id;
    line.stamped = true;
    line.folder = entry.folder;
    line.stamp = entry.stamp;
}

} // namespace kaeru
