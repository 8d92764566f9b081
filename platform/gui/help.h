// The help viewer: a help object over one help file, and the label that links a window to it.
//
// A help file is a text of topics: a line that begins with "# " starts a topic and names it;
// the lines up to the next such line are its text. Topics are numbered from 1 in file order.
// The viewer is a window of its own with the index of the topics beside the chosen topic's
// text; a help file that cannot be read shows a message there instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/gui.h"

struct HelpTopic {
    std::string title;
    std::string text;  // lines joined by CR LF
};

// The topics of a help file; empty when it cannot be read or holds none.
std::vector<HelpTopic> readHelpTopics(std::string_view fileName);

class XbpHelp : public Object {
  public:
    // The viewer belongs to `parent` (the application window when empty).
    explicit XbpHelp(Ref<XbpWindow> parent = {});
    ~XbpHelp() override;
    std::string className() const override { return "XbpHelp"; }

    // Topic numbers of the general help and of the keys help.
    int resGeneralHelp = 0;
    int resKeysHelp = 0;

    bool create(std::string_view helpFile, std::string_view title);
    void destroy();
    bool isCreated() const { return created_; }
    const std::string& helpFile() const { return file_; }
    const std::string& title() const { return title_; }

    // Opens the viewer (or brings it back) with the index focused and the first topic shown.
    void showHelpIndex();
    void showGeneralHelp() { showHelp(resGeneralHelp); }
    void showKeysHelp() { showHelp(resKeysHelp); }
    // Opens the viewer on a topic; a number without a topic shows the first one.
    void showHelp(int topic);

    // The viewer while it is open, its index and its text.
    Ref<XbpDialog> viewer() const;
    Ref<XbpListBox> index() const;
    Ref<XbpMLE> topicText() const;

  private:
    Ref<XbpDialog> openViewer();
    void showTopic(int topic);
    void layout();

    Ref<XbpWindow> parent_;
    std::string file_;
    std::string title_;
    bool created_ = false;
    std::vector<HelpTopic> topics_;
    Ref<XbpDialog> viewer_;
    Ref<XbpListBox> index_;
    Ref<XbpMLE> text_;
};

// Links a window to a help object (XbpWindow::helpLink): F1 in that window, or in a window
// inside it, shows the label's topic, or the general help when it has none.
class XbpHelpLabel : public Object {
  public:
    std::string className() const override { return "XbpHelpLabel"; }
    Ref<XbpHelp> helpObject;
    Value helpId;

    void showHelp() const;
};
