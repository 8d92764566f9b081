/*
 * Starts Qt first, then returns what runApplication gives as exit code.
 */
#include <QApplication>

#include "app/app.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    return runApplication();
}
