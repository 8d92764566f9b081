// XbpFileDialog and the Qt file dialog behind the default service.
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <filesystem>
#include <utility>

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

// Keys that move the focus, take what the dialog holds or only go with another key choose
// nothing in a list.
bool choosesInTheList(int key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
            return false;
        default:
            return true;
    }
}

// Qt's file dialog, taking what the user wrote in its name field.
//
// The list follows the text as it is typed: it selects each file and folder the text names so
// far, and lets go of them again only while the field has the focus. Keys reach the field also
// while the field does not count as having the focus (its window not yet the active one while a
// window manager is slow to hand it over, a loaded machine, the focus given late by the X
// server), and then the list kept every folder a path passed through selected, and put the name
// of a file it selected so in place of the path; Enter and the Open or Save button took that
// selection before the text, and went into one of those folders with the name emptied. Now
// what the user writes stays as written, and whatever was written after the list was last used
// is what Enter and the button take.
//
// A name typed with blanks around it, as a name copied from elsewhere often comes, names the
// file without them, unless a file of the name as written is there: a file whose name ends in
// a blank is taken as named.
class TypedNameDialog : public QFileDialog {
  public:
    TypedNameDialog(QWidget* parent, const QString& caption, const QString& folder)
        : QFileDialog(parent, caption, folder), field_(findChild<QLineEdit*>("fileNameEdit")) {
        if (!field_) return;
        connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
            written_ = true;
            keepAsWritten(text);
        });
        connect(field_, &QLineEdit::textChanged, this, [this] { putBackWhatWasWritten(); });
        for (const char* name : {"listView", "treeView"}) {
            if (auto* list = findChild<QAbstractItemView*>(name)) {
                list->installEventFilter(this);
                list->viewport()->installEventFilter(this);
            }
        }
    }

    void accept() override {
        if (!field_) return QFileDialog::accept();
        // The list of completions holds the pointer while it is open: left open over a dialog
        // that went into a folder, or after the dialog had gone, it took the next click.
        if (const QCompleter* completions = field_->completer()) completions->popup()->hide();
        if (written_) {
            trimANameThatNamesNothing();
            if (auto* list = findChild<QAbstractItemView*>("listView"))
                list->selectionModel()->clearSelection();
        }
        QFileDialog::accept();
    }

  protected:
    // A press of a mouse button in the list, or of a key that moves or searches in it, is the
    // user's choice of what it selects.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
            (type == QEvent::KeyPress && choosesInTheList(static_cast<QKeyEvent*>(event)->key())))
            written_ = false;
        return QFileDialog::eventFilter(watched, event);
    }

  private:
    // The field's text is about to change to `text`, the user's: whatever the list puts in its
    // place while the change runs is put back.
    void keepAsWritten(const QString& text) {
        writtenText_ = text;
        cursor_ = field_->cursorPosition();
        changing_ = true;
    }
    void putBackWhatWasWritten() {
        if (!std::exchange(changing_, false) || field_->text() == writtenText_) return;
        field_->setText(writtenText_);
        field_->setCursorPosition(cursor_);
    }

    void trimANameThatNamesNothing() {
        const QString text = field_->text(), trimmed = text.trimmed();
        if (trimmed == text || QFileInfo::exists(directory().absoluteFilePath(text))) return;
        keepAsWritten(trimmed);
        field_->setText(trimmed);
    }

    QLineEdit* field_;
    bool written_ = false;  // the field was written after the list was last used
    QString writtenText_;   // what the user, or the trimming, wrote last
    int cursor_ = 0;
    bool changing_ = false;
};

Ref<XbpWindow> defaultParent() {
    Ref<XbpWindow> app = SetAppWindow();
    if (auto dialog = refCast<XbpDialog>(app)) return dialog->drawingArea();
    return app;
}

}  // namespace

std::string qtFileDialog(const FileDialogRequest& request) {
    TypedNameDialog dialog(GuiCore::modalParent(nullptr), toQString(request.title),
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
