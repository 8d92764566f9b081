// XbpFileDialog and the Qt file dialog behind the default service.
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
