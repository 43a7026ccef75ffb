#pragma once

// The controller with its main window, built and initialised as at start-up, for the
// tests of the shell. Not shown: a test shows it when it needs to.

#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "project/kelvane.h"

#include <memory>

struct ShellWindow
{
    ShellWindow()
    {
        controller = std::make_unique<Kelvane>();
        ui = new KelvaneUI(controller.get());
        window.reset(ui->mainWindow());
        controller->initialize();
    }
    ~ShellWindow()
    {
        window.reset();  // the views go before the controller
        controller.reset();
    }

    std::unique_ptr<Kelvane> controller;
    std::unique_ptr<MainWindow> window;
    KelvaneUI *ui = nullptr;
};
