/*
 * Each request for interaction appends an entry to `shown` and then takes its answer from the
 * front of the matching queue, or a fixed fallback when that queue is empty. Boxes and file
 * dialogs run `whileShown` between the two steps, so the callback finds the entry in place and can
 * still queue the answer. The counting and listing methods only read this record.
 */
#include "tests/support/scripted_service.h"

#include <algorithm>

void ScriptedService::msgBox(const std::string& text, const std::string& title) {
    ShownInteraction& s = shown.emplace_back();
    s.text = text;
    s.title = title;
    // The entry is complete before the callback runs: if the callback shows something itself,
    // `shown` may grow and leave `s` dangling.
    if (whileShown) whileShown();
}

int ScriptedService::confirmBox(const Ref<XbpWindow>&, const std::string& text,
                                const std::string& title, int buttons, int icon,
                                int defaultButton) {
    ShownInteraction& s = shown.emplace_back();
    s.kind = ShownInteraction::Confirm;
    s.text = text;
    s.title = title;
    s.buttons = buttons;
    s.icon = icon;
    s.defaultButton = defaultButton;
    if (whileShown) whileShown();
    if (answers.empty()) return firstButton(buttons);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

std::string ScriptedService::fileDialog(const FileDialogRequest& request) {
    ShownInteraction& s = shown.emplace_back();
    s.kind = ShownInteraction::FileDialog;
    s.title = request.title;
    s.request = request;
    if (whileShown) whileShown();
    if (files.empty()) return {};
    std::string answer = files.front();
    files.pop_front();
    return answer;
}

void ScriptedService::tone(double frequency, double duration) {
    ShownInteraction& s = shown.emplace_back();
    s.kind = ShownInteraction::Tone;
    s.frequency = frequency;
    s.duration = duration;
}

bool ScriptedService::setClipboard(const QImage& image) {
    ShownInteraction& s = shown.emplace_back();
    s.kind = ShownInteraction::Clipboard;
    // A deep copy, so the record does not depend on the caller's pixel buffer.
    s.image = image.copy();
    return true;
}

bool ScriptedService::printerSetup(XbpPrinter& printer) {
    ShownInteraction& s = shown.emplace_back();
    s.kind = ShownInteraction::PrinterSetup;
    s.text = printer.devName();
    if (setupOrientation) printer.setOrientation(*setupOrientation);
    return true;
}

bool ScriptedService::chooseColor(const Ref<XbpWindow>& owner, ColorChoice& choice) {
    ShownInteraction& s = shown.emplace_back();
    s.kind = ShownInteraction::ColorDialog;
    // Recorded before the answer runs, so the entry keeps the colours passed in, not the ones
    // chosen.
    s.color = choice;
    s.owner = owner;
    if (colorAnswers.empty()) return false;
    // Taken out of the queue before it is called, so an answer may queue further ones.
    const auto answer = std::move(colorAnswers.front());
    colorAnswers.pop_front();
    return answer(choice);
}

std::size_t ScriptedService::count(ShownInteraction::Kind kind) const {
    return static_cast<std::size_t>(std::count_if(
        shown.begin(), shown.end(), [kind](const ShownInteraction& s) { return s.kind == kind; }));
}

std::vector<std::string> ScriptedService::boxes() const {
    std::vector<std::string> texts;
    for (const ShownInteraction& s : shown) {
        if (s.kind == ShownInteraction::Message || s.kind == ShownInteraction::Confirm)
            texts.push_back(s.title + ": " + s.text);
    }
    return texts;
}

// Goes by the set of buttons alone, not by the box's default button: kButtonsYesNo gives
// kAnswerYes whatever `defaultButton` says.
int ScriptedService::firstButton(int buttons) {
    switch (buttons) {
        case kButtonsAbortRetryIgnore:
            return kAnswerAbort;
        case kButtonsYesNoCancel:
        case kButtonsYesNo:
            return kAnswerYes;
        case kButtonsRetryCancel:
            return kAnswerRetry;
        default:
            return kAnswerOk;
    }
}
