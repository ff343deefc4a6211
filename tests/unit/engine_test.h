#pragma once
// What the engine tests share: the CP932 characters of the engine's texts,
// where the report lands, and a fixture with the scripted files and answers.

#include "core/session/engine_session.h"

#include "tests/unit/engine_state.h"
#include "tests/unit/fake_file_system.h"
#include "tests/unit/fake_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kaeru::testing_support {

inline const std::string circle = "\x81\x9B"; // ○
inline const std::string cross = "\x81\x7E";  // ×
inline const std::string blank = "\x81\x40";  // full-width space, also the status prefix
inline const std::string lb = "\x81\x6D";     // ［
inline const std::string rb = "\x81\x6E";     // ］
inline const std::string arrow = "\x81\xA8";  // →
inline const std::string hyo = "\x95\x5C";    // 表, its trail byte is a backslash
inline const std::string so = "\x83\x5C";     // ソ, likewise

// The report's path in the state of makeEngineState.
inline const std::string reportPath = "C:\\k\\" + fakeLine(text::reportFileName);

// The engine against the scripted files and answers; the program's folder
// C:\k is there and current, as when the program has just started.
class EngineTest : public ::testing::Test {
  protected:
    explicit EngineTest(AppState initial = makeEngineState()) : state(std::move(initial)) {
        files.addFolder("C:\\k");
        files.currentFolder = "C:\\k";
    }

    // A request as the fields hold it.
    void run(const std::string& path, const std::string& newExt) {
        state.pathText = path;
        state.newExtText = newExt;
        runExtensionChange(state, files, ui, requestInFields(state), clock);
    }

    // The report as the program's text: the file is code page 932.
    std::string report() {
        std::string text;
        files.fromCodePage932(files.written[reportPath], text);
        return text;
    }

    FakeFileSystem files;
    FakeUi ui;
    AppState state;
    MsClock clock = steadyMs; // what the run's pacing reads
};

} // namespace kaeru::testing_support
