// An interaction service for tests: records every box, file dialog, tone and clipboard write,
// and answers from queues that the test fills.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/gui.h"

struct ShownInteraction {
    enum Kind { Message, Confirm, FileDialog, Tone, Clipboard, PrinterSetup, ColorDialog };
    Kind kind = Message;
    std::string text;
    std::string title;
    int buttons = 0;
    int icon = 0;
    int defaultButton = 0;  // of a confirmation box, counted from 0
    FileDialogRequest request;
    double frequency = 0;
    double duration = 0;
    QImage image;          // what went to the clipboard; null when it was emptied
    ColorChoice color;     // what the colour dialog was given
    Ref<XbpWindow> owner;  // the colour dialog's owner
};

class ScriptedService : public GuiService {
  public:
    std::vector<ShownInteraction> shown;
    // Answers of confirmation boxes in order; when empty, a box is answered with its first
    // button: OK for OK boxes, Yes for Yes/No boxes.
    std::deque<int> answers;
    // Answers of file dialogs in order (a path, or "" for cancel); when empty, cancel.
    std::deque<std::string> files;
    // Runs while a box or file dialog is shown, before it is answered: what the program does
    // meanwhile.
    std::function<void()> whileShown;
    // The printers offered (none unless the test gives some) and the default one's name.
    std::vector<PrinterEntry> printerList;
    std::string defaultPrinterName;
    // The orientation a printer's settings dialog chooses, when the test gives one.
    std::optional<int> setupOrientation;
    // The user's answers to colour dialogs in order: each may change the colour and the custom
    // colours it is given and answers true for OK, false for Cancel; when none is left, Cancel.
    std::deque<std::function<bool(ColorChoice&)>> colorAnswers;

    void msgBox(const std::string& text, const std::string& title) override;
    int confirmBox(const Ref<XbpWindow>& owner, const std::string& text, const std::string& title,
                   int buttons, int icon, int defaultButton) override;
    std::string fileDialog(const FileDialogRequest& request) override;
    void tone(double frequency, double duration) override;
    bool setClipboard(const QImage& image) override;
    std::vector<PrinterEntry> printers() override { return printerList; }
    std::string defaultPrinter() override { return defaultPrinterName; }
    // Records the dialog (its text is the printer's name) and accepts it.
    bool printerSetup(XbpPrinter& printer) override;
    bool chooseColor(const Ref<XbpWindow>& owner, ColorChoice& choice) override;

    std::size_t count(ShownInteraction::Kind kind) const;
    // "title: text" of every message and confirmation box, in the order they were shown.
    std::vector<std::string> boxes() const;
    static int firstButton(int buttons);
};
