#pragma once
// The program's window as the engine sees it, scripted: it records every
// message box, status title and field reset, answers the questions from a
// queue and fails the test on a question it was given no answer for.

#include "core/engine/base/user_interface.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kaeru::testing_support {

struct Box {
    std::string text;
    std::string caption;
    int style;
    bool operator==(const Box& o) const {
        return text == o.text && caption == o.caption && style == o.style;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "{\"" << b.text << "\", \"" << b.caption << "\", " << b.style << "}";
}

class FakeUi : public UserInterface {
  public:
    // --- Setting up ----------------------------------------------------------
    std::deque<int> answers;
    std::function<void()> onYield;
    std::function<void()> onTitle;
    // When set, called while a request's or the undo's question is asked,
    // as what the user or another program does before the answer.
    std::function<void()> onAsk;
    // When set, closeRequested() also answers what this says.
    std::function<bool()> closeWhen;
    // When set, every short yield is recorded here as "yield", so that they
    // can be ordered against the file system's probes.
    std::vector<std::string>* trace = nullptr;
    // The rows a question's list has unticked before its answer: the text
    // and the rows after it are recorded as a question of their own.
    std::vector<std::size_t> untick;

    // --- What happened -------------------------------------------------------
    std::vector<Box> boxes;
    std::vector<std::string> titles;
    std::vector<std::string> resets;
    std::vector<KeptFields> keptFields; // with each reset
    // The field selected after each refusal: true for the extension's.
    std::vector<bool> selectedFields;
    // Every request's question (askWithList): its text, and its list.
    std::vector<bool> plansDefaultNo; // whether No was its default
    std::vector<std::string> plans;
    std::vector<std::vector<QuestionRow>> lists;

    // --- UserInterface -------------------------------------------------------
    int messageBox(const std::string& text, const std::string& caption, int style) override {
        boxes.push_back({text, caption, style});
        if (!answers.empty()) {
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        }
        // The low four bits choose the buttons; the icon bits do not ask.
        const bool question = (style & 0x0F) != styleOk;
        if (question) ADD_FAILURE() << "unscripted question: " << text;
        return question ? 0 : answerOk;
    }

    // A request's question and the undo's, recorded apart from the boxes.
    // It takes the next scripted answer; with none scripted it is answered
    // Yes, as every request that passes its checks asks it.
    int askWithList(const std::string& text, QuestionRows& rows, bool defaultNo = false) override {
        plans.push_back(text);
        plansDefaultNo.push_back(defaultNo);
        std::vector<QuestionRow> list;
        for (std::size_t i = 0; i < rows.size(); ++i)
            list.push_back(rows.row(i));
        lists.push_back(std::move(list));
        if (onAsk) onAsk();
        if (!untick.empty()) {
            rows.setTicks(untick, false);
            plans.push_back(rows.text());
            std::vector<QuestionRow> after;
            for (std::size_t i = 0; i < rows.size(); ++i)
                after.push_back(rows.row(i));
            lists.push_back(std::move(after));
        }
        if (answers.empty()) return answerYes;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void setStatusTitle(const std::string& title) override {
        titles.push_back(title);
        if (onTitle) onTitle();
    }

    void shortYield() override {
        if (trace) trace->push_back("yield");
        if (onYield) onYield();
    }

    void resetFields(const std::string& pathPrompt, KeptFields kept) override {
        resets.push_back(pathPrompt);
        keptFields.push_back(kept);
    }

    void selectRefusedField(bool newExtension) override { selectedFields.push_back(newExtension); }

    bool closeRequestArrived = false; // as the window layer reports it
    bool closeRequested() override { return closeRequestArrived || (closeWhen && closeWhen()); }
};

} // namespace kaeru::testing_support
