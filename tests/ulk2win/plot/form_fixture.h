// The description form in a plot dialog of the program's start size, driven through Qt's input
// events as a user drives it: controls found by their captions and the labels beside them,
// clicked and typed into. The current directory is the test's own folder, where "MinMax.LOG"
// goes.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QTest>
#include <string>
#include <vector>

#include "tests/support/main_window_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/toolkit/toolkit.h"

class PlotFormTest : public MainWindowTest {
  protected:
    TempFolder folder;
    CurrentDirGuard inFolder{folder.path()};
    Array pod = fSuperPlotStartUp();
    Array dialogPos{Value(), Value()};
    Array dialogSize{600, 500};
    Ref<XbpDialog> dialog;
    Ref<XbpDialog> advanced;  // the form's Advanced dialog, once opened

    // A data file of three rows, y doubling with x, that the description names and reads
    // without its title and labels lines.
    void describeDoublingData() {
        folder.write("data.dat", "1,2\r\n2,4\r\n3,8\r\n");
        pod[kPlotDataFile] = folder / "data.dat";
        pod[kPlotReadFromFile] = Array{false, false};
    }
    // A "Plot" that only draws: no picture file, clipboard, spline or grid, on scales from 0
    // to 10 by 1 that the graph takes as they stand.
    void describePlainPlot() {
        pod[kPlotCapturePicture] = false;
        pod[kPlotClipboard] = false;
        pod[kPlotSpline] = false;
        pod[kPlotGridLines] = false;
        pod[kPlotScaleFrom] = Array{"0", "0"};
        pod[kPlotScaleTo] = Array{"10", "10"};
        pod[kPlotScaleStep] = Array{"1", "1"};
    }

    // The plot dialog as the menu action makes it, and the form in it.
    void openForm(const std::string& title = "Plot:data.dat") {
        dialog = fxSuperDlg(mainWindow()->drawingArea(), mainWindow(), title, dialogPos, dialogSize,
                            {}, false, true, false);
        fSuperPlot(dialog, pod, false);
        dispatchAll();
    }

    Ref<XbpDrawingArea> area() const { return dialog->drawingArea(); }

    Ref<XbpWindow> button(std::string_view caption) const {
        return fGetChildA(dialog, "XbpPushButton", caption);
    }
    Ref<XbpWindow> box(std::string_view caption) const {
        return fGetChildA(dialog, "XbpStatic", caption);
    }
    // The `nth` label of that text.
    Ref<XbpWindow> label(std::string_view text, int nth = 1) const {
        for (const auto& b : area()->childList()) {
            for (const auto& c : b->childList()) {
                if (c->className() == "XbpStatic" && c->caption().strOr("") == text && --nth == 0)
                    return c;
            }
        }
        return {};
    }
    // The `k`th entry field or check box right of the `nth` label of that text, on its row.
    Ref<XbpWindow> beside(std::string_view text, int k = 1, int nth = 1) const {
        const Ref<XbpWindow> l = label(text, nth);
        if (!l) return {};
        std::vector<Ref<XbpWindow>> row;
        for (const auto& c : l->parent()->childList()) {
            if (c->className() != "XbpSLE" && c->className() != "XbpCheckBox") continue;
            if (c->currentPos().y == l->currentPos().y && c->currentPos().x > l->currentPos().x)
                row.push_back(c);
        }
        std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) {
            return a->currentPos().x < b->currentPos().x;
        });
        return k <= static_cast<int>(row.size()) ? row[k - 1] : Ref<XbpWindow>();
    }
    // The data file's field, the only one of its row in the "Data file" box.
    Ref<XbpWindow> dataFileField() const {
        for (const auto& c : box("Data file")->childList()) {
            if (c->className() == "XbpSLE") return c;
        }
        return {};
    }

    // The form, then its Advanced dialog through the form's button; the dialog's entry must
    // be registered.
    void openAdvanced(std::string_view title = "Plot:data.dat/Advanced") {
        if (!dialog) openForm();
        click(button("Advanced"));
        advanced = refCast<XbpDialog>(fGetDlgChildE(mainWindow()->drawingArea(), title));
        ASSERT_TRUE(advanced);
    }
    Ref<XbpWindow> advancedBox(std::string_view caption) const {
        return fGetChildA(advanced, "XbpStatic", caption);
    }
    // The controls of the "Colors/Curve" box, row by row: the number and the colour name in
    // the colour, the curve's number, its field; row 16: "16." and "Custom".
    Ref<XbpWindow> colorRow(std::size_t row, std::size_t column) const {
        return advancedBox("Colors/Curve")->childList()[(row - 1) * 4 + column - 1];
    }
    Ref<XbpWindow> colorField(std::size_t curve) const { return colorRow(curve, 4); }
    // The entry fields of the "Picture" box in order: size X, Y, offset X, Y, axes X, Y.
    Ref<XbpWindow> pictureField(std::size_t n) const {
        std::vector<Ref<XbpWindow>> fields;
        for (const auto& c : advancedBox("Picture")->childList())
            if (c->className() == "XbpSLE") fields.push_back(c);
        return fields[n - 1];
    }

    // The graph windows open: every dialog of the desktop but the main window.
    static std::vector<Ref<XbpDialog>> graphs() {
        std::vector<Ref<XbpDialog>> windows;
        for (const Ref<XbpWindow>& child : AppDesktop()->childList())
            if (auto d = refCast<XbpDialog>(child); d && d != mainWindow()) windows.push_back(d);
        return windows;
    }
    // As the user closes them, with the close box.
    void closeGraphs() {
        for (const Ref<XbpDialog>& window : graphs())
            PostAppEvent(kEventClose, {}, {}, window);
        dispatchAll();
    }
    // "Plot" pressed: whether a graph window opened; it is closed again.
    bool plotted() {
        click(button("Plot"));
        const bool opened = !graphs().empty();
        closeGraphs();
        return opened;
    }

    void click(const Ref<XbpWindow>& control) {
        ASSERT_TRUE(control);
        QTest::mouseClick(control->widget(), Qt::LeftButton, {}, hitPoint(control->widget()));
        dispatchAll();
    }
    // Types at the end of what the field holds, as a user who clicks behind its text.
    void type(const Ref<XbpWindow>& field, const std::string& keys) {
        ASSERT_TRUE(field);
        field->widget()->setFocus();
        static_cast<QLineEdit*>(field->widget())->end(false);
        typeText(field->widget(), QString::fromStdString(keys));
        dispatchAll();
    }
    // Selects the field's text and types `text` over it.
    void retype(const Ref<XbpWindow>& field, const std::string& text) {
        ASSERT_TRUE(field);
        field->widget()->setFocus();
        QTest::keyClick(field->widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field->widget(), Qt::Key_Delete);
        type(field, text);
    }
    static std::string text(const Ref<XbpWindow>& field) {
        if (!field || !field->widget()) return "<none>";
        return static_cast<QLineEdit*>(field->widget())->text().toStdString();
    }
    static bool checked(const Ref<XbpWindow>& box) {
        return static_cast<QCheckBox*>(box->widget())->isChecked();
    }

    // The file dialogs shown, in order.
    std::vector<FileDialogRequest> fileDialogs() const {
        std::vector<FileDialogRequest> requests;
        for (const ShownInteraction& shown : service.shown) {
            if (shown.kind == ShownInteraction::FileDialog) requests.push_back(shown.request);
        }
        return requests;
    }

  private:
    // Where a click hits: a check box's indicator, else the middle.
    static QPoint hitPoint(QWidget* w) {
        if (!qobject_cast<QCheckBox*>(w)) return w->rect().center();
        QStyleOptionButton option;
        option.initFrom(w);
        return w->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, w).center();
    }
};
