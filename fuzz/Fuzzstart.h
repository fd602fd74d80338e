#pragma once
// The start of every fuzz target: the readers draw and measure text with Qt,
// which needs an application object, here without a display. Included by
// exactly one file of each target.
#include <QGuiApplication>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}
