#pragma once
// What the engine tests share: the characters of the engine's texts,
// where the report lands, and a fixture with the scripted files and answers.

#include "core/session/engine_session.h"

#include "tests/unit/engine_state.h"
#include "tests/unit/fake_file_system.h"
#include "tests/unit/fake_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kaeru::testing_support {

inline const std::string circle = "○";
inline const std::string cross = "×";
inline const std::string blank = "　"; // full-width space, also the status prefix
inline const std::string lb = "［";
inline const std::string rb = "］";
inline const std::string arrow = "→";
// 表 and ソ end in the byte of a backslash in code page 932 (95 5C, 83 5C),
// where code that reads bytes for characters breaks.
inline const std::string hyo = "表";
inline const std::string so = "ソ";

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
