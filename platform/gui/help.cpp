// The help viewer: the topics of a help file in a window of their own.
#include "platform/gui/help.h"

#include <algorithm>

namespace {

// Splits a help file into numbered topics and shows them in a window with an index list beside a
// text pane. Each showing goes through openViewer, which reads the file again, builds the window
// if none is open and refills the index; showTopic then fills the text. Index rows and topic
// numbers both count from 1 in the order of topics_, so a marked row serves directly as a topic
// number. A create call has to come first, or the show calls do nothing.
constexpr SizeWH kViewerSize{680, 520};
constexpr double kIndexWidth = 200;
constexpr double kGap = 6;

bool startsTopic(std::string_view line) {
    return line.size() >= 2 && line[0] == '#' && line[1] == ' ';
}

std::string withoutLineEnd(std::string_view line) {
    // With nothing but CRs, or an empty line, the search gives npos, and npos + 1 wraps to 0, so
    // the result is empty.
    return std::string(line.substr(0, line.find_last_not_of('\r') + 1));
}

// The topic a help file that cannot be read shows in its place.
HelpTopic missingFile(std::string_view fileName) {
    return {"Help file missing",
            "The help file \"" + std::string(fileName) +
                "\" cannot be read: it is not there or may not be read.\r\n\r\n"
                "It is kept in the program's folder, beside the program."};
}

}  // namespace

std::vector<HelpTopic> readHelpTopics(std::string_view fileName) {
    std::vector<HelpTopic> topics;
    if (!FILEEXISTS(fileName)) return topics;
    const std::string content = MEMOREAD(fileName);
    std::size_t start = 0;
    while (start < content.size()) {
        // A last line without a line feed ends at the content's size; start then passes the size
        // and the loop stops.
        const std::size_t end = std::min(content.find('\n', start), content.size());
        const std::string line =
            withoutLineEnd(std::string_view(content).substr(start, end - start));
        start = end + 1;
        if (startsTopic(line)) {
            topics.push_back({ALLTRIM(line.substr(2)), ""});
        } else if (!topics.empty()) {
            std::string& text = topics.back().text;
            // Blank lines between a heading and its text are dropped, later ones kept as paragraph
            // breaks. Lines before the first heading belong to no topic and are skipped.
            if (!text.empty() || !EMPTY(std::string_view(line))) text += line + "\r\n";
        }
    }
    for (HelpTopic& topic : topics)
        topic.text = RTRIM(topic.text);
    return topics;
}

XbpHelp::XbpHelp(Ref<XbpWindow> parent) : parent_(std::move(parent)) {}

XbpHelp::~XbpHelp() {
    // The viewer's callbacks hold a bare `this`, so the window must not outlive this object.
    destroy();
}

bool XbpHelp::create(std::string_view helpFile, std::string_view title) {
    // Nothing is read here: a missing file still gives true and shows up as a message when the
    // viewer opens.
    file_ = helpFile;
    title_ = title;
    created_ = true;
    return true;
}

void XbpHelp::destroy() {
    if (viewer_) viewer_->destroy();
    viewer_ = {};
    created_ = false;
}

Ref<XbpDialog> XbpHelp::viewer() const {
    // Closing the window destroys the dialog but leaves viewer_ set, so isCreated tells an open
    // viewer from a closed one.
    return viewer_ && viewer_->isCreated() ? viewer_ : Ref<XbpDialog>();
}

Ref<XbpListBox> XbpHelp::index() const {
    return viewer() ? index_ : Ref<XbpListBox>();
}

Ref<XbpMLE> XbpHelp::topicText() const {
    return viewer() ? text_ : Ref<XbpMLE>();
}

void XbpHelp::showHelpIndex() {
    if (!openViewer()) return;
    showTopic(1);
    SetAppFocus(index_);
}

void XbpHelp::showHelp(int topic) {
    if (!openViewer()) return;
    // resGeneralHelp and resKeysHelp start at 0, which lands on topic 1 here.
    showTopic(topic >= 1 && topic <= static_cast<int>(topics_.size()) ? topic : 1);
    SetAppFocus(text_);
}

Ref<XbpDialog> XbpHelp::openViewer() {
    if (!created_) return {};
    // The file is read at every opening, so that the viewer shows it as it is now.
    topics_ = readHelpTopics(file_);
    // From here on topics_ has at least one entry, so topic 1 exists for the callers' fallback.
    if (topics_.empty()) topics_.push_back(missingFile(file_));
    if (!viewer()) {
        const Ref<XbpWindow> owner = parent_ && parent_->isCreated() ? parent_ : SetAppWindow();
        const SizeWH screen = AppDesktop()->currentSize();
        const PosXY centred{INT((screen.width - kViewerSize.width) / 2),
                            INT((screen.height - kViewerSize.height) / 2)};
        viewer_ = make<XbpDialog>(AppDesktop(), owner, centred, kViewerSize);
        viewer_->setTitle(title_);
        viewer_->minButton = false;
        viewer_->maxButton = false;
        viewer_->close = [](const Value&, const Value&, const Ref<XbpWindow>& self) {
            self->destroy();
        };
        viewer_->resize = [this](const Value&, const Value&, const Ref<XbpWindow>&) { layout(); };
        viewer_->create();

        const Ref<XbpDrawingArea> area = viewer_->drawingArea();
        index_ = make<XbpListBox>(area);
        index_->create();
        index_->itemMarked = [this](const Value& row, const Value&, const Ref<XbpWindow>&) {
            showTopic(static_cast<int>(row.numOr(1)));
        };
        text_ = make<XbpMLE>(area);
        text_->editable = false;
        text_->horizScroll = false;
        text_->create();
    }
    // An open viewer is reused, so its old rows must go before the newly read topics are listed.
    index_->clear();
    for (const HelpTopic& topic : topics_)
        index_->addItem(topic.title);
    layout();
    viewer_->show();
    viewer_->toFront();
    return viewer_;
}

void XbpHelp::showTopic(int topic) {
    if (!viewer() || topic < 1 || topic > static_cast<int>(topics_.size())) return;
    const HelpTopic& shown = topics_[static_cast<std::size_t>(topic) - 1];
    index_->setData(topic, true);
    text_->setData(shown.title + "\r\n\r\n" + shown.text);
}

void XbpHelp::layout() {
    if (!viewer()) return;
    const SizeWH area = viewer_->drawingArea()->currentSize();
    const double height = std::max(0.0, area.height - 2 * kGap);
    index_->setPosAndSize({kGap, kGap}, {kIndexWidth, height});
    const double textX = 2 * kGap + kIndexWidth;
    // In an area 680 wide the text starts at 212 and is 462 wide; below 218 the width stays at 0
    // instead of going negative.
    text_->setPosAndSize({textX, kGap}, {std::max(0.0, area.width - textX - kGap), height});
}

void XbpHelpLabel::showHelp() const {
    if (!helpObject) return;
    if (helpId.isNumber()) {
        helpObject->showHelp(static_cast<int>(helpId.num()));
    } else {
        helpObject->showGeneralHelp();
    }
}
