// The benchmark programs' boxes: to standard error, answered with their first button, so that
// nothing waits.
#pragma once

#include <cstdio>
#include <string>

#include "platform/gui/gui.h"

class ConsoleService : public GuiService {
  public:
    void msgBox(const std::string& text, const std::string& title) override {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    }
    int confirmBox(const Ref<XbpWindow>&, const std::string& text, const std::string& title,
                   int buttons, int, int) override {
        msgBox(text, title);
        return buttons == kButtonsYesNo || buttons == kButtonsYesNoCancel ? kAnswerYes : kAnswerOk;
    }
    std::string fileDialog(const FileDialogRequest&) override { return {}; }
    void tone(double, double) override {}
    bool setClipboard(const QImage&) override { return false; }
};
