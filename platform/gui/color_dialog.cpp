// The colour dialog: on its record for the program's call, and through Qt's colour dialog for
// the default interaction service.
#include <QColorDialog>

#include "platform/gui/gui_internal.h"
#include "platform/gui/native_calls.h"
#include "platform/runtime/structures.h"

namespace {

// Byte layout of the 32-bit CHOOSECOLORA record, whose fields are four bytes each. The custom
// colours are not in it: the word at 16 is the address of a separate block.
constexpr std::uint32_t kRecordSize = 36;
constexpr std::size_t kOwnerAt = 4;
constexpr std::size_t kColorAt = 12;
constexpr std::size_t kCustomColorsAt = 16;
constexpr std::size_t kFlagsAt = 20;
constexpr std::size_t kCustomColorCount = 16;

// A COLORREF keeps red in its lowest byte, the reverse of Qt's QRgb: 0xff8000 is red 0, green 128,
// blue 255.
QColor qColorOfRef(std::uint32_t colorRef) {
    return QColor(static_cast<int>(colorRef & 0xff), static_cast<int>((colorRef >> 8) & 0xff),
                  static_cast<int>((colorRef >> 16) & 0xff));
}

std::uint32_t colorRefOf(const QColor& color) {
    return static_cast<std::uint32_t>(color.red()) |
           (static_cast<std::uint32_t>(color.green()) << 8) |
           (static_cast<std::uint32_t>(color.blue()) << 16);
}

}  // namespace

// Returns 0 both for a record it cannot use and for a cancelled dialog, and leaves the record
// unchanged in either case.
int ChooseColorA(std::string& record) {
    if (recordWord(record, 0) != kRecordSize || record.size() < kRecordSize) return 0;
    // The address leads to the program's own buffer, which must hold 16 colours of four bytes, 64
    // in all. The chosen custom colours are written back into it.
    std::string* block = addressedText(recordWord(record, kCustomColorsAt));
    if (!block || block->size() < 4 * kCustomColorCount) return 0;

    ColorChoice choice;
    choice.flags = static_cast<int>(recordWord(record, kFlagsAt));
    // Without this flag the record's colour is ignored and the dialog starts on 0, black.
    if (choice.flags & kChooseColorRgbInit) choice.color = recordWord(record, kColorAt);
    for (std::size_t k = 0; k < kCustomColorCount; ++k)
        choice.customColors[k] = recordWord(*block, 4 * k);
    ServiceDialogScope open;
    if (!guiService().chooseColor(windowOfHwnd(recordWord(record, kOwnerAt)), choice)) return 0;

    // Reached only after acceptance; the flags are not written back.
    setRecordWord(record, kColorAt, choice.color);
    for (std::size_t k = 0; k < kCustomColorCount; ++k)
        setRecordWord(*block, 4 * k, choice.customColors[k]);
    return 1;
}

bool GuiService::chooseColor(const Ref<XbpWindow>& owner, ColorChoice& choice) {
    // Qt keeps one set of custom colours for the whole application, so the caller's are put in
    // place before the dialog is built.
    for (std::size_t k = 0; k < kCustomColorCount; ++k)
        QColorDialog::setCustomColor(static_cast<int>(k), qColorOfRef(choice.customColors[k]));
    QColorDialog dialog(qColorOfRef(choice.color), GuiCore::modalParent(owner.get()));
    // Qt's own dialog, which shows the custom colours it is given.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // On cancel `choice` stays as given, even if the user changed custom colours in the dialog.
    if (dialog.exec() != QDialog::Accepted) return false;
    choice.color = colorRefOf(dialog.selectedColor());
    for (std::size_t k = 0; k < kCustomColorCount; ++k)
        choice.customColors[k] = colorRefOf(QColorDialog::customColor(static_cast<int>(k)));
    return true;
}
