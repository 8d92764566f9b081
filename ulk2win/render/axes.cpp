// The axes: frame, ticks, tick labels, grid and axis titles.
#include "ulk2win/render/render.h"

namespace {

std::string numberText(double n) {
    return ALLTRIM(STR(n));
}

}  // namespace

// The text is the accumulator: each label holds exactly the value its text shows.
detail::AxisLabelWalk::AxisLabelWalk(double minimum, double maximum, double step)
    : maximum_(maximum), step_(step), text_(numberText(minimum)) {}

bool detail::AxisLabelWalk::next() {
    const double current = VAL(text_);
    text_ = numberText(current + step_);
    const double value = VAL(text_);
    return value > current && value <= maximum_;
}

std::vector<std::string> detail::axisLabelTexts(double minimum, double maximum, double step) {
    AxisLabelWalk walk(minimum, maximum, step);
    std::vector<std::string> texts{walk.text()};
    while (walk.next())
        texts.push_back(walk.text());
    return texts;
}
