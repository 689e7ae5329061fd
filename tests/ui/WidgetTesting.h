#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLatin1String>
#include <QLineEdit>
#include <QObject>
#include <QScrollBar>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

namespace dw::test {

// Runs queued work until no preview waits for a page from its drawing
// thread (the preview asks once the program is idle), at most 30 seconds.
inline void SettlePreviews() {
    QDeadlineTimer deadline(30000);
    for (;;) {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        bool waiting = false;
        for (QWidget* w : QApplication::allWidgets())
            if (w->inherits("dw::PreviewArea") && w->property("awaitingPage").toBool())
                waiting = true;
        if (!waiting || deadline.hasExpired()) return;
        QTest::qWait(2);
    }
}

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

// The controls of `window` a screen reader reaches (visible, focusable)
// that carry no name: no accessible name, no button text, no label whose
// buddy they are. `checked` counts the controls looked at.
inline QStringList UnnamedControls(const QWidget* window, int& checked) {
    QSet<const QWidget*> labelled;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy()) labelled.insert(label->buddy());
    QStringList unnamed;
    checked = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->focusPolicy() == Qt::NoFocus) continue;
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                             qobject_cast<QAbstractSlider*>(w) ||
                             qobject_cast<QAbstractScrollArea*>(w);
        if (!control || qobject_cast<QScrollBar*>(w)) continue;
        // A list's or number box's own editor is read as part of it.
        if (w->parentWidget() && (qobject_cast<QComboBox*>(w->parentWidget()) ||
                                  qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
            continue;
        ++checked;
        const auto* button = qobject_cast<QAbstractButton*>(w);
        if (!w->accessibleName().isEmpty() || (button && !button->text().isEmpty()) ||
            labelled.contains(w))
            continue;
        unnamed << QString::fromLatin1(w->metaObject()->className()) + " " + w->objectName();
    }
    return unnamed;
}

}  // namespace dw::test
