// XbpFileDialog and the Qt file dialog behind the default service.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <filesystem>

#include "platform/gui/gui_internal.h"

namespace {

// Masks are written for a system where "*.*" means every file and names ignore case.
QString qtMask(std::string_view mask) {
    QString m = toQString(mask);
    if (m == "*.*") return "*";
    return m;
}

QString nameFilter(const std::string& text, const std::string& mask) {
    if (text == mask) return qtMask(mask);
    return toQString(text) + " (" + qtMask(mask) + ")";
}

// A name typed with blanks around it, as a name copied from elsewhere often comes, names the
// file without them: the dialog took them into the name, so that Open found no such file and a
// whole path typed so was joined to the dialog's folder.
class NameTrimmingDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;
    void accept() override {
        if (auto* name = findChild<QLineEdit*>("fileNameEdit")) {
            const QString trimmed = name->text().trimmed();
            if (trimmed != name->text()) name->setText(trimmed);
        }
        QFileDialog::accept();
    }
};

Ref<XbpWindow> defaultParent() {
    Ref<XbpWindow> app = SetAppWindow();
    if (auto dialog = refCast<XbpDialog>(app)) return dialog->drawingArea();
    return app;
}

// The dialog takes the name or path written in its name field, however fast it was typed.
//
// Keys reach the field also while its window does not count as the active one (a window manager
// slow to hand over the focus, a loaded machine). Qt's dialog then takes the text for its own
// doing rather than the user's: of a path typed, it keeps every folder selected in its list,
// where it selects what the text names so far, and puts the name of a file selected so in place
// of the path; Enter took that selection before the text, and went into one of those folders
// with the name emptied. What the user writes in the field makes its window the active one, as
// the keys say it is, before the dialog looks at the text.
//
// The list of completions that the field opens holds the screen's pointer and keys while it is
// open. Enter that closed the dialog with the list open left the list open until the dialog was
// gone: a click made as soon as the dialog's window had gone went to the list, and was lost.
void takeWhatIsTyped(QFileDialog& dialog) {
    auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (!field) return;
    QObject::connect(field, &QLineEdit::textEdited, &dialog, [field] {
        if (!field->hasFocus()) QApplication::setActiveWindow(field->window());
    });
    QObject::connect(&dialog, &QDialog::finished, [field] {
        if (const QCompleter* completions = field->completer()) completions->popup()->hide();
    });
}

}  // namespace

std::string qtFileDialog(const FileDialogRequest& request) {
    NameTrimmingDialog dialog(GuiCore::modalParent(nullptr), toQString(request.title),
                              toQString(request.folder));
    const bool save = request.kind == FileDialogRequest::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const auto& [text, mask] : request.filters)
        filters << nameFilter(text, mask);
    if (filters.isEmpty()) filters << "*";
    dialog.setNameFilters(filters);
    QString proposed = toQString(request.proposedName);
    proposed.replace('\\', '/');
    if (!proposed.isEmpty() && !proposed.contains('*') && !proposed.contains('?')) {
        dialog.selectFile(proposed);
    }
    takeWhatIsTyped(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return fromQString(dialog.selectedFiles().front());
}

XbpFileDialog::XbpFileDialog(Ref<XbpWindow> parent)
    : XbpWindow(parent ? std::move(parent) : defaultParent(), {}, {}, {}, false) {}

Value XbpFileDialog::open(std::string_view proposedName) {
    return run(false, proposedName);
}

Value XbpFileDialog::saveAs(std::string_view proposedName) {
    return run(true, proposedName);
}

Value XbpFileDialog::run(bool save, std::string_view proposedName) {
    FileDialogRequest request;
    request.kind = save ? FileDialogRequest::Save : FileDialogRequest::Open;
    request.title = title;
    std::error_code ec;
    request.folder = std::filesystem::current_path(ec).string();
    request.proposedName = proposedName;
    if (fileFilters.isArray()) {
        for (const Value& filter : fileFilters.array()) {
            if (!filter.isArray()) continue;
            const Array pair = filter.array();
            request.filters.emplace_back(pair.get(1).strOr(""), pair.get(2).strOr(""));
        }
    }
    ServiceDialogScope open;
    std::string chosen = guiService().fileDialog(request);
    if (chosen.empty()) return {};
    return chosen;
}
