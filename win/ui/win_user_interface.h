#pragma once
// The engine's user interface answered by the program's own windows: message
// boxes owned by the current surface, the status title on the main window and
// the title strip, the panel's fields and the runtime's paced waits.

#include "core/app/app_state.h"
#include "core/engine/base/user_interface.h"

namespace kaeru::win {

class WinUserInterface : public UserInterface {
  public:
    explicit WinUserInterface(AppState& state) : state_(state) {}

    int messageBox(const std::string& text, const std::string& caption, int style) override;
    int askWithList(const std::string& text, QuestionRows& rows, bool defaultNo = false) override;
    void setStatusTitle(const std::string& title) override;
    void shortYield() override;
    void resetFields(const std::string& pathPrompt, KeptFields kept) override;
    void selectRefusedField(bool newExtension) override;
    bool closeRequested() override;

  private:
    AppState& state_;
};

} // namespace kaeru::win
