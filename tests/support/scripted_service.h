// An interaction service for tests: records every box, file dialog, tone and clipboard write,
// and answers from queues that the test fills.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/gui/gui.h"

struct ShownInteraction {
    enum Kind { Message, Confirm, FileDialog, Tone, Clipboard };
    Kind kind = Message;
    std::string text;
    std::string title;
    int buttons = 0;
    int icon = 0;
    FileDialogRequest request;
    double frequency = 0;
    double duration = 0;
    QImage image;  // what went to the clipboard; null when it was emptied
};

class ScriptedService : public GuiService {
  public:
    std::vector<ShownInteraction> shown;
    // Answers of confirmation boxes in order; when empty, a box is answered with its first
    // button: OK for OK boxes, Yes for Yes/No boxes.
    std::deque<int> answers;
    // Answers of file dialogs in order (a path, or "" for cancel); when empty, cancel.
    std::deque<std::string> files;

    void msgBox(const std::string& text, const std::string& title) override;
    int confirmBox(const Ref<XbpWindow>& owner, const std::string& text, const std::string& title,
                   int buttons, int icon) override;
    std::string fileDialog(const FileDialogRequest& request) override;
    void tone(double frequency, double duration) override;
    bool setClipboard(const QImage& image) override;

    std::size_t count(ShownInteraction::Kind kind) const;
    static int firstButton(int buttons);
};
