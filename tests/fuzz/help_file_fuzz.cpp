// A help file, read into its topics and shown in the help viewer. The topics written back as
// a help file read the same again, and the viewer lists every topic and shows the one asked
// for, or the first one for a number without a topic.
#include <string>
#include <vector>

#include "platform/gui/help.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::string written(const std::vector<HelpTopic>& topics) {
    std::string file;
    for (const HelpTopic& topic : topics)
        file += "# " + topic.title + "\r\n" + topic.text + "\r\n";
    return file;
}

std::string show(const std::vector<HelpTopic>& topics) {
    Array list;
    for (const HelpTopic& topic : topics)
        list.push(Array{topic.title, topic.text});
    return fuzz::show(list);
}

// What an editor of its own shows of a text: the viewer's editor shows a topic as any editor
// shows a text, with its line breaks and its characters.
std::string asShown(const std::string& text) {
    static const Ref<XbpMLE> editor = [] {
        const auto dialog =
            make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{0, 0}, SizeWH{200, 100});
        dialog->create();
        const auto made = make<XbpMLE>(dialog->drawingArea());
        made->create();
        return made;
    }();
    editor->setData(text);
    return editor->getData().str();
}

// One viewer for the whole run, as the program keeps one help object.
XbpHelp& helpObject() {
    static const Ref<XbpHelp> help = make<XbpHelp>();
    return *help;
}

void checkShown(XbpHelp& help, const std::vector<HelpTopic>& topics, int asked) {
    help.showHelp(asked);
    fuzz::check(help.viewer() && help.topicText(), "the viewer shows a topic");
    const bool known = asked >= 1 && asked <= static_cast<int>(topics.size());
    const int shown = known ? asked : 1;
    fuzz::checkSame(help.index()->getData(), Array{shown}, "the index marks the topic shown");
    const HelpTopic& expected = topics[static_cast<std::size_t>(shown) - 1];
    fuzz::checkSame(help.topicText()->getData(),
                    asShown(expected.title + "\r\n\r\n" + expected.text),
                    "the viewer shows the topic asked for");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = fuzz::file("VantorHelp.HLP", fuzz::text(data, size));
    const std::vector<HelpTopic> topics = readHelpTopics(name);
    for (const HelpTopic& topic : topics) {
        fuzz::check(topic.title.find('\n') == std::string::npos, "a title is one line",
                    fuzz::show(topic.title));
    }
    const std::vector<HelpTopic> again = readHelpTopics(fuzz::file("again.HLP", written(topics)));
    fuzz::check(show(again) == show(topics), "the topics written back read the same",
                show(topics) + "\n  read back as\n" + show(again));

    XbpHelp& help = helpObject();
    help.create(name, "Windows Help");
    help.showHelpIndex();
    if (topics.empty()) {
        fuzz::check(help.index() && help.index()->numItems() == 1,
                    "a file without topics shows the one topic that says so");
    } else {
        fuzz::check(help.index() && help.index()->numItems() == static_cast<int>(topics.size()),
                    "the index lists every topic");
        const int last = static_cast<int>(topics.size());
        for (const int asked : {0, 1, last, last + 1})
            checkShown(help, topics, asked);
    }
    fuzz::forgetBoxes();
    return 0;
}
