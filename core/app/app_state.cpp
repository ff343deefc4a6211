#include "core/app/app_state.h"

#include "core/app/texts.h"

#include "core/app/text_lines.h"

namespace kaeru {

void setTextState(AppState& state, const std::string& decodedText, const std::string& programFolder,
                  const std::string& programFile) {
    TextLines lines(decodedText);
    state.title = lines.line(text::programTitle);

    state.sameFolderAll = 0;
    state.oldExt.clear();
    state.folderMode = 0;
    state.pathText.clear();
    state.newExtText.clear();

    state.messageTable = buildMessageTable(lines);
    state.ownFiles = ownFilesIn(programFolder, programFile, lines.line(text::reportFileName),
                                lines.line(text::journalFileName));
    state.reportFailureText = lines.line(text::reportNotWritten);
    state.resourceLines = lines;
}

} // namespace kaeru
