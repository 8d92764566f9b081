/*
 * Walks the pairs in array order and passes each known colour or font to the window's own setter,
 * so where an attribute is repeated the later pair is applied last.
 */
#include "platform/gui/pres_params.h"

#include "platform/gui/gui_internal.h"

void setPresParams(XbpWindow& window, const Value& presParams) {
    if (!presParams.isArray()) return;
    for (const Value& pair : presParams.array()) {
        if (!pair.isArray()) continue;
        const Value& attribute = pair.array().get(1);
        const Value& value = pair.array().get(2);
        // An attribute that gives no whole number becomes 0, which matches no case, so its pair is
        // passed over.
        switch (wholeOr(attribute, 0)) {
            case kPPForeground:
                if (value.isNumber()) window.setColorFG(wholeOr(value, kColorDefault));
                break;
            case kPPBackground:
                if (value.isNumber()) window.setColorBG(wholeOr(value, kColorDefault));
                break;
            case kPPFont:
                if (value.isText()) window.setFontCompoundName(value.text());
                break;
            default:
                break;
        }
    }
}
