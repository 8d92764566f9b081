// The picture size of a description against the room the graph is made in: the screen for the
// graph window, the paper's printable area for a print at picture size.
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot_internal.h"

namespace {

// A side no longer than the room's; what is no number at all takes the room's.
double fittedSide(double picture, double room) {
    return picture <= room ? picture : room;
}

std::string sizeText(SizeWH size) {
    return ALLTRIM(STR(size.width)) + " x " + ALLTRIM(STR(size.height));
}

}  // namespace

SizeWH plot_detail::fittedPicture(SizeWH picture, SizeWH room, const PictureRoom& told) {
    const SizeWH size{fittedSide(picture.width, room.width),
                      fittedSide(picture.height, room.height)};
    if (size != picture && told.tell) {
        fConfirm("Picture size " + sizeText(picture) + " does not fit the " +
                     std::string(told.room) + ", " + std::string(told.result) + " " +
                     sizeText(size) + "!",
                 "Warning, picture size!", kIconStop, kButtonsOk);
    }
    return size;
}
