#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <functional>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"

namespace {

class EventQueue : public GuiTest {
  protected:
    Ref<XbpDialog> shownDialog(const std::string& title = "Form") {
        auto d =
            make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{20, 20}, SizeWH{400, 300});
        d->setTitle(title);
        d->create();
        QApplication::setActiveWindow(d->widget());
        dispatchAll();
        return d;
    }

    template <class T>
    static Ref<T> control(const Ref<XbpWindow>& parent, PosXY pos = {10, 10},
                          SizeWH size = {120, 24}) {
        auto c = make<T>(parent, Ref<XbpWindow>(), pos, size);
        c->create();
        return c;
    }

    // Presses a key in a box or dialog of the interaction service, on its focused button.
    static void pressIn(QWidget* box, Qt::Key key) {
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
    }

    // Records every slot call of the window as "code:mp1".
    static void record(const Ref<XbpWindow>& w, std::vector<std::string>& log) {
        auto note = [&log](const char* what) {
            return [&log, what](const Value& mp1, const Value&, const Ref<XbpWindow>&) {
                std::string text = what;
                if (mp1.isNumber())
                    text.append(":").append(std::to_string(static_cast<long>(mp1.num())));
                if (mp1.isLogical()) text += mp1.logical() ? ":T" : ":F";
                if (mp1.isArray()) {
                    for (const Value& v : mp1.array()) {
                        text.append(":").append(std::to_string(static_cast<long>(v.numOr(-1))));
                    }
                }
                log.push_back(text);
            };
        };
        w->close = note("close");
        w->activate = note("activate");
        w->keyboard = note("key");
        w->lbDown = note("lbDown");
        w->lbUp = note("lbUp");
        w->lbClick = note("lbClick");
        w->rbDown = note("rbDown");
        w->rbUp = note("rbUp");
        w->rbClick = note("rbClick");
        w->selected = note("selected");
        w->paint = note("paint");
    }
};

TEST_F(EventQueue, PostedEventsReachTheirSlotsInOrderAfterTheCurrentAction) {
    auto d = shownDialog();
    auto button = control<XbpPushButton>(d->drawingArea());
    std::vector<std::string> log;
    record(d, log);
    record(button, log);
    dispatchAll();
    log.clear();

    EXPECT_TRUE(PostAppEvent(kEventClose, {}, {}, d));
    EXPECT_TRUE(PostAppEvent(kEventActivate, {}, {}, button));
    EXPECT_TRUE(log.empty()) << "nothing runs before the loop takes the events";
    EXPECT_EQ(dispatchAll(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"close", "activate"}));
    EXPECT_TRUE(d->isCreated()) << "a dialog without its own handling stays after a close event";
}

TEST_F(EventQueue, AWaitWithATimeOutEndsWithoutAnEvent) {
    Value mp1 = 1, mp2 = 2;
    Ref<XbpWindow> window = AppDesktop();
    EXPECT_EQ(AppEvent(mp1, mp2, window, 1), kEventNone);
    EXPECT_FALSE(window);
    EXPECT_TRUE(mp1.isNil());
}

TEST_F(EventQueue, AWindowDestroyedFromItsOwnCallbackLosesItsLaterEvents) {
    auto d = shownDialog();
    auto button = control<XbpPushButton>(d->drawingArea());
    int closes = 0;
    button->activate = [&](const Value&, const Value&, const Ref<XbpWindow>& self) {
        self->parent()->parent()->destroy();  // the button's dialog, with the button in it
        self->setCaption("still harmless");
    };
    d->close = [&](const Value&, const Value&, const Ref<XbpWindow>&) { ++closes; };
    dispatchAll();
    PostAppEvent(kEventActivate, {}, {}, button);
    PostAppEvent(kEventClose, {}, {}, d);
    PostAppEvent(kEventActivate, {}, {}, button);
    EXPECT_EQ(dispatchAll(), 1);
    EXPECT_TRUE(d->isDestroyed());
    EXPECT_EQ(closes, 0);
}

TEST_F(EventQueue, ANestedWaitThatDispatchesSurvivesTheDestructionOfItsWindow) {
    auto d = shownDialog();
    auto button = control<XbpPushButton>(d->drawingArea());
    d->close = [](const Value&, const Value&, const Ref<XbpWindow>& self) { self->destroy(); };
    bool returned = false;
    // As a wait that keeps the windows responsive does: take and hand out events until none.
    button->activate = [&](const Value&, const Value&, const Ref<XbpWindow>& self) {
        Value mp1, mp2;
        Ref<XbpWindow> window;
        while (pendingAppEvents() > 0) {
            const int code = AppEvent(mp1, mp2, window, 1);
            if (window) window->handleEvent(code, mp1, mp2);
        }
        self->setCaption("after the wait");
        returned = true;
    };
    dispatchAll();
    PostAppEvent(kEventActivate, {}, {}, button);
    PostAppEvent(kEventClose, {}, {}, d);
    PostAppEvent(kEventActivate, {}, {}, button);
    dispatchAll();
    EXPECT_TRUE(returned);
    EXPECT_TRUE(d->isDestroyed());
    EXPECT_EQ(pendingAppEvents(), 0u);
}

TEST_F(EventQueue, WidgetsDestroyedDuringACallbackGoWhenTheOutermostCallbackHasReturned) {
    auto d = shownDialog();
    auto area = d->drawingArea();
    auto button = control<XbpPushButton>(area);
    auto label = control<XbpStatic>(area, {10, 40});
    auto inner = control<XbpPushButton>(area, {10, 70});
    const QPointer<QWidget> buttonWidget = button->widget();
    const QPointer<QWidget> labelWidget = label->widget();
    int innerRuns = 0;
    inner->activate = [&](const Value&, const Value&, const Ref<XbpWindow>&) { ++innerRuns; };
    bool ran = false;
    button->activate = [&](const Value&, const Value&, const Ref<XbpWindow>& self) {
        self->destroy();
        label->destroy();
        EXPECT_EQ(area->childList().size(), 1u) << "they leave the child list at once";
        EXPECT_EQ(self->widget(), nullptr);
        // A nested callback that returns leaves them where they are.
        PostAppEvent(kEventActivate, {}, {}, inner);
        dispatchAll();
        EXPECT_EQ(innerRuns, 1);
        EXPECT_TRUE(buttonWidget && labelWidget) << "kept while the callback runs";
        EXPECT_TRUE(buttonWidget->isHidden());
        EXPECT_TRUE(labelWidget->isHidden());
        QTest::mouseClick(buttonWidget, Qt::LeftButton);
        ran = true;
    };
    QTest::mouseClick(buttonWidget, Qt::LeftButton);
    dispatchAll();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(buttonWidget);
    EXPECT_FALSE(labelWidget);
    EXPECT_EQ(pendingAppEvents(), 0u) << "a click on the kept widget reaches nobody";

    // Outside any callback a widget goes at once.
    const QPointer<QWidget> innerWidget = inner->widget();
    inner->destroy();
    EXPECT_FALSE(innerWidget);
}

TEST_F(EventQueue, AnErrorInACallbackIsShownInABoxAndTheLoopGoesOn) {
    auto d = shownDialog();
    int after = 0;
    d->close = [](const Value&, const Value&, const Ref<XbpWindow>&) {
        throw RuntimeError("Variable does not exist: nX");
    };
    d->activate = [&](const Value&, const Value&, const Ref<XbpWindow>&) { ++after; };
    PostAppEvent(kEventClose, {}, {}, d);
    PostAppEvent(kEventActivate, {}, {}, d);
    dispatchAll();
    ASSERT_EQ(service.count(ShownInteraction::Message), 1u);
    EXPECT_EQ(service.shown[0].text, "Variable does not exist: nX");
    EXPECT_EQ(service.shown[0].title, "Error");
    EXPECT_EQ(after, 1);
}

TEST_F(EventQueue, AnEntryFieldsKeyboardSlotSeesTheTextWithTheKeyApplied) {
    auto d = shownDialog();
    auto field = control<XbpSLE>(d->drawingArea());
    std::vector<std::string> seen;
    std::vector<int> codes;
    field->keyboard = [&](const Value& key, const Value&, const Ref<XbpWindow>& self) {
        codes.push_back(static_cast<int>(key.num()));
        seen.push_back(self->getData().str());
    };
    field->widget()->setFocus();
    QTest::keyClick(field->widget(), 'a');
    dispatchAll();
    QTest::keyClick(field->widget(), 'b');
    dispatchAll();
    QTest::sendKeyEvent(QTest::Click, field->widget(), Qt::Key_unknown,
                        QString::fromUtf8("\xc4\x8d"),
                        Qt::NoModifier);  // č
    dispatchAll();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab", "ab\xe8"}));
    EXPECT_EQ(codes, (std::vector<int>{'a', 'b', 0xE8}));
}

// A window manager slow to give the focus back leaves no window active, while Qt still gives the
// keys that reach the form to the field that last had them there: the field's slot hears of each
// once, or the field shows a text that the program never takes.
TEST_F(EventQueue, KeysThatReachAFieldWhileNoWindowIsActiveReachItsSlotOnce) {
    auto d = shownDialog();
    auto field = control<XbpSLE>(d->drawingArea());
    std::vector<std::string> log;
    record(d, log);
    record(d->drawingArea(), log);
    field->keyboard = [&log](const Value& key, const Value&, const Ref<XbpWindow>& self) {
        log.push_back(std::to_string(static_cast<int>(key.num())) + ":" + self->getData().str());
    };
    field->widget()->setFocus();
    dispatchAll();
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QTest::keyClick(field->widget(), 'Z');
    dispatchAll();
    QTest::keyClick(field->widget(), 'v');
    dispatchAll();
    // A key that the field does not take goes on to the widgets around it.
    QTest::keyClick(field->widget(), Qt::Key_F3);
    dispatchAll();
    EXPECT_EQ(log,
              (std::vector<std::string>{"90:Z", "118:Zv", std::to_string(kKeyF1 + 2) + ":Zv"}));
}

TEST_F(EventQueue, KeysWithoutCharactersHaveTheirCodes) {
    auto d = shownDialog();
    auto field = control<XbpSLE>(d->drawingArea());
    field->widget()->setFocus();
    dispatchAll();
    const struct {
        Qt::Key key;
        int code;
    } cases[] = {
        {Qt::Key_Return, kKeyEnter},  {Qt::Key_Escape, kKeyEsc}, {Qt::Key_Up, kKeyUp},
        {Qt::Key_Delete, kKeyDelete}, {Qt::Key_F3, kKeyF1 + 2},  {Qt::Key_Backspace, kKeyBackspace},
    };
    for (const auto& c : cases) {
        QTest::keyClick(field->widget(), c.key);
        Value mp1, mp2;
        Ref<XbpWindow> window;
        ASSERT_GT(pendingAppEvents(), 0u);
        EXPECT_EQ(AppEvent(mp1, mp2, window, 1), kEventKeyboard);
        EXPECT_EQ(mp1.num(), c.code);
        EXPECT_EQ(window, Ref<XbpWindow>(field));
        dispatchAll();
    }
}

TEST_F(EventQueue, MouseButtonsGivePositionsFromTheLowerLeft) {
    auto d = shownDialog();
    auto area = d->drawingArea();
    std::vector<std::string> log;
    record(area, log);
    const int h = area->widget()->height();
    QTest::mouseClick(area->widget(), Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseClick(area->widget(), Qt::RightButton, {}, QPoint(0, h - 1));
    dispatchAll();
    const std::string top = std::to_string(h - 1 - 5);
    EXPECT_EQ(log, (std::vector<std::string>{
                       std::string("lbDown:10:") + top, std::string("lbUp:10:") + top,
                       std::string("lbClick:10:") + top, "rbDown:0:0", "rbUp:0:0", "rbClick:0:0"}));
}

TEST_F(EventQueue, AClickOnAControlIsNotAlsoAClickOnTheAreaBelowIt) {
    auto d = shownDialog();
    auto area = d->drawingArea();
    auto box = control<XbpStatic>(area, {0, 0}, {100, 100});
    std::vector<std::string> areaLog, boxLog;
    record(area, areaLog);
    record(box, boxLog);
    dispatchAll();
    areaLog.clear();
    boxLog.clear();
    QTest::mouseClick(box->widget(), Qt::LeftButton, {}, QPoint(1, 1));
    dispatchAll();
    EXPECT_TRUE(areaLog.empty());
    EXPECT_EQ(boxLog.size(), 3u);
}

// The mouse wheel gives the place from the lower left and the turn in notches, above 0 away
// from the user, to the innermost window under the mouse only.
TEST_F(EventQueue, TheWheelGivesItsPlaceAndTurnToTheWindowUnderIt) {
    auto d = shownDialog();
    auto area = d->drawingArea();
    auto box = control<XbpStatic>(area, {0, 0}, {100, 100});
    std::vector<std::string> log;
    const auto note = [&log](const char* who) {
        return [&log, who](const Value& mp1, const Value& mp2, const Ref<XbpWindow>&) {
            log.push_back(std::string(who) + " " + show(mp1) + " " + show(mp2));
        };
    };
    area->wheel = note("area");
    box->wheel = note("box");
    const auto turn = [](const Ref<XbpWindow>& w, QPoint at, QPoint angle) {
        QWheelEvent wheel(at, w->widget()->mapToGlobal(at), {}, angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(w->widget(), &wheel);
    };
    turn(box, {5, 10}, {0, 240});
    turn(box, {5, 10}, {-60, 0});
    turn(area, {150, 20}, {0, -120});
    dispatchAll();
    const int boxTop = box->widget()->height() - 1;
    const int areaTop = area->widget()->height() - 1;
    EXPECT_EQ(log, (std::vector<std::string>{
                       "box {5, " + std::to_string(boxTop - 10) + "} {0, 2}",
                       "box {5, " + std::to_string(boxTop - 10) + "} {-0.5, 0}",
                       "area {150, " + std::to_string(areaTop - 20) + "} {0, -1}"}));
}

TEST_F(EventQueue, PaintEventsEraseThenRunThePaintSlotOncePerRequest) {
    auto d = shownDialog();
    auto area = d->drawingArea();
    area->setColorBG(0);
    std::vector<std::string> log;
    QColor before;
    area->paint = [&](const Value& rect, const Value&, const Ref<XbpWindow>& self) {
        before = self->backingImage()->pixelColor(3, 3);
        self->backingImage()->fill(Qt::red);
        log.push_back(std::string("paint:") +
                      std::to_string(static_cast<long>(rect.array()[3].num())));
    };
    dispatchAll();
    log.clear();
    area->invalidateRect(Array{0, 0, 10, 10});
    area->invalidateRect();
    EXPECT_EQ(dispatchAll(), 1) << "two requests, one paint";
    const long width = static_cast<long>(area->currentSize().width);
    EXPECT_EQ(log, (std::vector<std::string>{std::string("paint:") + std::to_string(width)}));
    EXPECT_EQ(before, QColor(Qt::white)) << "the red of the last paint was erased first";
}

TEST_F(EventQueue, AModalWindowTakesTheInputFromAllOthers) {
    for (const bool frame : {false, true}) {
        auto other = shownDialog("Other");
        auto otherButton = control<XbpPushButton>(other->drawingArea());
        auto modal =
            make<XbpDialog>(frame ? Ref<XbpWindow>(other->drawingArea()) : Ref<XbpWindow>(),
                            Ref<XbpWindow>(), PosXY{150, 10}, SizeWH{200, 150});
        modal->create();
        auto modalButton = control<XbpPushButton>(modal->drawingArea());
        std::vector<std::string> otherLog, modalLog;
        auto watch = [](const Ref<XbpWindow>& w, std::vector<std::string>& log) {
            w->activate = [&log](const Value&, const Value&, const Ref<XbpWindow>&) {
                log.push_back("activate");
            };
            w->close = [&log](const Value&, const Value&, const Ref<XbpWindow>&) {
                log.push_back("close");
            };
        };
        watch(otherButton, otherLog);
        watch(modalButton, modalLog);
        watch(other, otherLog);
        dispatchAll();
        otherLog.clear();

        modal->setModalState(kAppModal);
        QTest::mouseClick(otherButton->widget(), Qt::LeftButton);
        other->widget()->close();
        QTest::mouseClick(modalButton->widget(), Qt::LeftButton);
        dispatchAll();
        EXPECT_TRUE(otherLog.empty()) << (frame ? "frame" : "top-level");
        EXPECT_EQ(modalLog.back(), "activate");
        EXPECT_TRUE(other->widget()->isVisible())
            << "the close box never closes a window by itself";

        modal->setModalState(kModeless);
        QTest::mouseClick(otherButton->widget(), Qt::LeftButton);
        other->widget()->close();
        dispatchAll();
        EXPECT_EQ(otherLog, (std::vector<std::string>{"activate", "close"}));

        otherLog.clear();
        modal->setModalState(kAppModal);
        modal->destroy();
        QTest::mouseClick(otherButton->widget(), Qt::LeftButton);
        dispatchAll();
        EXPECT_EQ(otherLog, (std::vector<std::string>{"activate"}))
            << "a destroyed modal window blocks nothing";
        resetGui();
    }
}

// Qt's own boxes, as the program shows them, over a modal window of the program (the busy
// popup, a modal form): the user answers with a button, Enter or Esc, whoever owns the box;
// Enter presses the default button, the first one unless the box names another.
TEST_F(EventQueue, ABoxShownWhileAModalWindowIsOpenTakesItsButtonsEnterAndEsc) {
    auto main = shownDialog("Main");
    auto popup = make<XbpDialog>(Ref<XbpWindow>(), main, PosXY{100, 100}, SizeWH{200, 100});
    popup->create();
    popup->setModalState(kAppModal);
    dispatchAll();
    GuiService* scripted = setGuiService(nullptr);

    using Answer = std::function<void(QMessageBox*)>;
    const auto key = [](Qt::Key k) -> Answer { return [k](QMessageBox* box) { pressIn(box, k); }; };
    const struct {
        const char* how;
        Answer answer;
        int yesNo;  // the answer of a Yes/No box
    } cases[] = {
        {"Enter", key(Qt::Key_Return), kAnswerYes},
        {"Esc", key(Qt::Key_Escape), kAnswerNo},
        {"its No or OK button",
         [](QMessageBox* box) {
             QAbstractButton* no = box->button(QMessageBox::No);
             QTest::mouseClick(no ? no : box->button(QMessageBox::Ok), Qt::LeftButton);
         },
         kAnswerNo},
    };
    const struct {
        const char* box;
        std::function<int()> show;
        bool yesNo;
        bool noByDefault = false;
    } boxes[] = {
        {"message box", [] { return MsgBox("Wrong column values!", "Warning"), kAnswerOk; }, false},
        {"box of the main window",
         [&] { return ConfirmBox(main, "Column read, one data!", "Warning", kButtonsYesNo); },
         true},
        {"box of no window",
         [] { return ConfirmBox({}, " File doesnt exist! x.dat", " Warning! ", kButtonsYesNo); },
         true},
        {"question whose default is No",
         [] {
             return ConfirmBox({}, "Quit anyway?", " Warning! ", kButtonsYesNo,
                               kIconStop + kDefaultButton2);
         },
         true, true},
    };
    for (const auto& b : boxes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(b.box) + ", " + c.how);
            QTimer::singleShot(0, [&c] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    c.answer(box);
            });
            // A box that ignored its user is ended here, so that the test goes on.
            bool ignored = false;
            QTimer rescue;
            rescue.setSingleShot(true);
            QObject::connect(&rescue, &QTimer::timeout, [&ignored] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    ignored = true;
                    box->done(QMessageBox::Yes);
                }
            });
            rescue.start(3000);
            const int answer = b.show();
            EXPECT_FALSE(ignored);
            if (b.yesNo) {
                EXPECT_EQ(answer, b.noByDefault ? kAnswerNo : c.yesNo);
            }
        }
    }
    setGuiService(scripted);
    EXPECT_EQ(popup->modalState(), kAppModal);
    dispatchAll();
}

// However a box or dialog of the interaction service is answered, the keys go back to the
// control that had them, in the window it stood over: the main window with a form inside it,
// or a modal window over the main window. Where no window manager hands them on, they were
// left with no window at all, and Esc, Tab and F1 did nothing until a click.
TEST_F(EventQueue, EveryBoxGivesTheKeysBackToTheControlThatHadThem) {
    auto main = shownDialog("Main");
    SetAppWindow(main);
    auto form = make<XbpDialog>(main->drawingArea(), main, PosXY{10, 10}, SizeWH{300, 200});
    form->create();
    auto field = control<XbpSLE>(form->drawingArea());
    auto graph = make<XbpDialog>(Ref<XbpWindow>(), main, PosXY{100, 100}, SizeWH{300, 200});
    graph->create();
    auto button = control<XbpPushButton>(graph->drawingArea());
    graph->hide();
    dispatchAll();
    GuiService* scripted = setGuiService(nullptr);

    using Answer = std::function<void(QWidget*)>;
    const auto key = [](Qt::Key k) -> Answer { return [k](QWidget* box) { pressIn(box, k); }; };
    const struct {
        const char* box;
        std::function<void()> show;
        Answer answer;
    } boxes[] = {
        {"message box, Enter", [] { MsgBox("Wrong column values!", "Warning"); },
         key(Qt::Key_Return)},
        {"message box, Esc", [] { MsgBox("Wrong column values!", "Warning"); },
         key(Qt::Key_Escape)},
        {"question, Enter",
         [] { ConfirmBox({}, "Quit anyway?", " Warning! ", kButtonsYesNo, kDefaultButton2); },
         key(Qt::Key_Return)},
        {"question, Esc", [] { ConfirmBox({}, "Quit anyway?", " Warning! ", kButtonsYesNo); },
         key(Qt::Key_Escape)},
        {"file dialog, Esc",
         [] {
             auto dialog = make<XbpFileDialog>();
             dialog->create();
             dialog->open("*.DAT");
         },
         key(Qt::Key_Escape)},
    };
    const struct {
        const char* window;
        Ref<XbpDialog> top;  // shown for the case, the main window's form behind it
        Ref<XbpWindow> holder;
    } windows[] = {{"a form in the main window", {}, field}, {"a modal window", graph, button}};
    for (const auto& w : windows) {
        if (w.top) {
            w.top->show();
            w.top->setModalState(kAppModal);
        }
        for (const auto& b : boxes) {
            SCOPED_TRACE(std::string(w.window) + ", " + b.box);
            QApplication::setActiveWindow(w.holder->widget()->window());
            SetAppFocus(w.holder);
            ASSERT_EQ(QApplication::focusWidget(), w.holder->widget());
            QTimer::singleShot(0, [&b] {
                if (QWidget* box = QApplication::activeModalWidget()) b.answer(box);
            });
            b.show();
            EXPECT_FALSE(QApplication::activeModalWidget()) << "the box was not answered";
            dispatchAll();
            EXPECT_EQ(QApplication::activeWindow(), w.holder->widget()->window());
            EXPECT_EQ(QApplication::focusWidget(), w.holder->widget());
        }
    }
    setGuiService(scripted);
    dispatchAll();
}

// Boxes and dialogs have no minimize or maximize button. A window manager that gives every
// window its buttons all the same, and minimizes the window a box belongs to with it, would
// leave the program with no window to answer: a window without a minimize button comes back
// at once. The main window, which has the buttons, may be minimized.
TEST_F(EventQueue, AWindowWithoutAMinimizeButtonComesBackWhenMinimized) {
    auto main = shownDialog("Main");
    SetAppWindow(main);
    auto popup = make<XbpDialog>(Ref<XbpWindow>(), main, PosXY{100, 100}, SizeWH{200, 100});
    popup->minButton = false;
    popup->maxButton = false;
    popup->create();
    popup->setModalState(kAppModal);
    dispatchAll();
    GuiService* scripted = setGuiService(nullptr);

    const Qt::WindowFlags buttons = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    EXPECT_FALSE(popup->widget()->windowFlags() & buttons);
    const struct {
        const char* what;
        std::function<void()> show;
    } boxes[] = {
        {"message box", [] { MsgBox("Wrong column values!", "Warning"); }},
        {"question", [] { ConfirmBox({}, "Quit anyway?", " Warning! ", kButtonsYesNo); }},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.what);
        bool minimized = false, back = false;
        Qt::WindowFlags flags;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return;
            flags = box->windowFlags();
            box->showMinimized();
            minimized = box->isMinimized();
            QCoreApplication::processEvents();
            back = box->isVisible() && !box->isMinimized();
            pressIn(box, Qt::Key_Escape);
        });
        b.show();
        EXPECT_TRUE(minimized);
        EXPECT_TRUE(back);
        EXPECT_FALSE(flags & buttons);
    }
    setGuiService(scripted);

    for (const auto& [window, comesBack] : {std::pair{popup, true}, std::pair{main, false}}) {
        window->widget()->showMinimized();
        dispatchAll();
        EXPECT_EQ(!window->widget()->isMinimized(), comesBack) << window->title();
    }
    main->widget()->showNormal();
    dispatchAll();
}

// A window manager keeps a window over the one it was given as its own: the graph window over
// the main window it blocks, a box or dialog over the graph window, also when the main window
// is the active one (the window manager has not yet activated the graph window, or the user
// clicked the main window). Kept over the main window, a box would bring it to the front, and
// the graph window, which still takes all the input, would stand hidden behind it.
TEST_F(EventQueue, ABoxOrDialogShownWhileAModalWindowIsUpStandsOverIt) {
    auto main = shownDialog("Main");
    auto graph = make<XbpDialog>(Ref<XbpWindow>(), main->drawingArea(), PosXY{100, 100},
                                 SizeWH{300, 200}, false);
    graph->create();
    graph->setModalState(kAppModal);
    graph->show();
    QApplication::setActiveWindow(main->widget());
    dispatchAll();
    GuiService* scripted = setGuiService(nullptr);

    const struct {
        const char* what;
        std::function<void()> show;
    } cases[] = {
        {"message box", [] { MsgBox("xMin=xMax OR yMin=yMax!", "Warning, data error!"); }},
        {"box of the main window",
         [&] { ConfirmBox(main, "Column read, one data!", "Warning", kButtonsYesNo); }},
        {"box of no window", [] { ConfirmBox({}, " File doesnt exist! x.dat", " Warning! "); }},
        {"file dialog",
         [] {
             auto dialog = make<XbpFileDialog>();
             dialog->create();
             dialog->open("*.DAT");
         }},
        {"colour chooser of the main window",
         [&] {
             ColorChoice choice;
             guiService().chooseColor(main, choice);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* over = nullptr;
        bool shown = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                over = dialog->parentWidget();
                dialog->reject();
            }
        });
        look.start(10);
        c.show();
        look.stop();
        EXPECT_TRUE(shown);
        EXPECT_EQ(over, graph->widget());
    }
    setGuiService(scripted);
    dispatchAll();
}

// The window manager keeps a modal window of the program over the window it blocks, so that a
// click on that window does not bring it to the front over the modal one.
TEST_F(EventQueue, AModalWindowOnTheDesktopStandsOverTheWindowItBlocks) {
    auto main = shownDialog("Main");
    const auto made = [](const Ref<XbpWindow>& owner, bool visible) {
        auto dialog =
            make<XbpDialog>(Ref<XbpWindow>(), owner, PosXY{100, 100}, SizeWH{300, 200}, visible);
        dialog->create();
        return dialog;
    };
    const auto windowOf = [](const Ref<XbpDialog>& dialog) {
        return dialog->widget()->windowHandle();
    };
    const auto over = [&](const Ref<XbpDialog>& dialog) {
        EXPECT_TRUE(dialog->widget()->isVisible());
        EXPECT_EQ(dialog->widget()->windowType(), Qt::Dialog);
        return windowOf(dialog)->transientParent();
    };

    // Made modal, then shown: the graph window over the main window, where it was placed.
    auto graph = made(main->drawingArea(), false);
    const QRect placed = graph->widget()->geometry();
    graph->setModalState(kAppModal);
    graph->show();
    EXPECT_EQ(over(graph), windowOf(main));
    EXPECT_EQ(graph->widget()->geometry(), placed);

    // A newer one, without an owner: the preview over the graph window.
    auto preview = made({}, false);
    preview->setModalState(kAppModal);
    preview->show();
    EXPECT_EQ(over(preview), windowOf(graph));

    // Shown, then made modal: the busy popup, shown anew over the newest window it blocks; it
    // stays shown when it leaves modal state to close.
    auto popup = made(main, true);
    popup->setModalState(kAppModal);
    EXPECT_EQ(over(popup), windowOf(preview));
    popup->setModalState(kModeless);
    EXPECT_TRUE(popup->widget()->isVisible());
    popup->destroy();

    // Made modal again, the graph window goes over its owner, not over the preview that stands
    // over it: no window manager can keep each of two windows over the other.
    graph->hide();
    graph->setModalState(kAppModal);
    graph->show();
    EXPECT_EQ(over(graph), windowOf(main));
}

TEST_F(EventQueue, AFrameThatLosesTheFocusHearsOfIt) {
    auto main = shownDialog("Main");
    auto outside = control<XbpSLE>(main->drawingArea(), {10, 10});
    auto frame =
        make<XbpDialog>(main->drawingArea(), Ref<XbpWindow>(), PosXY{100, 50}, SizeWH{200, 150});
    frame->create();
    auto inside = control<XbpSLE>(frame->drawingArea(), {10, 10});
    int lost = 0;
    frame->killDisplayFocus = [&](const Value&, const Value&, const Ref<XbpWindow>&) { ++lost; };
    inside->widget()->setFocus();
    dispatchAll();
    EXPECT_EQ(lost, 0);
    outside->widget()->setFocus();
    dispatchAll();
    EXPECT_EQ(lost, 1);
}

}  // namespace
