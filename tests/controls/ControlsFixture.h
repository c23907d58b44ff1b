#pragma once
#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

// A window like our forms: a dialog that takes the modal result its buttons hand it.
class RecordingForm : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    Q_INVOKABLE void setModalResult(int value) {
        results.push_back(value);
        if (onModalResult)
            onModalResult(value);
    }
    std::vector<int> results;
    std::function<void(int)> onModalResult;
};

// Shows a window and makes it the active one, so that focus calls take effect.
inline void showActive(QWidget& w) {
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &w);
}
