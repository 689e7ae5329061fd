#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLatin1String>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <functional>

namespace dw::test {

// The child of `window` with that object name, a test failure when there
// is none.
template <typename T>
T* FindWidget(const QObject* window, const char* name) {
    T* widget = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

inline void ClickButton(const QObject* window, const char* name) {
    if (auto* button = FindWidget<QAbstractButton>(window, name)) button->click();
}

// Runs `answer` on the modal dialog of type T once it is open (call it
// just before the code that opens the dialog). A dialog the answer leaves
// open is a failure and is closed after three seconds, so that the test
// goes on instead of hanging.
template <typename T>
void WhenModalOpen(const std::function<void(T&)>& answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        answer(*dialog);
        QTimer::singleShot(3000, dialog, [dialog] {
            if (!dialog->isVisible()) return;
            ADD_FAILURE() << "dialog left open";
            dialog->reject();
        });
    });
}

}  // namespace dw::test
