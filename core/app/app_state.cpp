/*
 * Loads the decoded texts into the shared state first, because the title and the own files are
 * then looked up in them.
 */
#include "core/app/app_state.h"

#include "core/app/texts.h"

namespace kaeru {

void setTextState(AppState& state, const std::string& decodedText, const std::string& programFolder,
                  const std::string& programFile) {
    state.texts = TextCatalogue(decodedText);
    const TextCatalogue& texts = state.texts;
    state.title = texts[text::programTitle];

    // Only the request is reset here; journalOutdated and the main loop's fields keep their values
    // on a repeated call.
    state.sameFolderAll = 0;
    state.pathText.clear();
    state.newExtText.clear();

    state.ownFiles = ownFilesIn(programFolder, programFile, texts);
}

} // namespace kaeru
