// The base of tests that make windows: a scripted interaction service for the test's length,
// every window destroyed after it, and the event loop driven by hand.
#pragma once

#include <gtest/gtest.h>

#include "platform/gui/gui.h"
#include "tests/support/scripted_service.h"

class GuiTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Hands every queued event to its window, also those that the callbacks queue meanwhile,
    // until the queue is empty; returns how many were handed out.
    int dispatchAll();
    // Hands out the next queued event; its code, or kEventNone when the queue is empty.
    int dispatchOne();
    // Types the text into the widget as a keyboard does. QTest's keys reach ASCII only: a
    // letter beyond it comes as a key event that carries only its text, as an input method's.
    static void typeText(QWidget* widget, const QString& text);

    ScriptedService service;

  private:
    GuiService* previous_ = nullptr;
};
