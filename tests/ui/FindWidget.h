#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLatin1String>
#include <QObject>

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

}  // namespace dw::test
