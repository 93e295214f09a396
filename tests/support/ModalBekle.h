#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Waits for a modal window of type T and acts on it once, as a person does
// when the window comes up. The returned timer must live until then.
template <class T>
[[nodiscard]] std::unique_ptr<QTimer> bekle(std::function<void(T *)> yap)
{
    auto t = std::make_unique<QTimer>();
    t->setInterval(5);
    QTimer *p = t.get();
    QObject::connect(p, &QTimer::timeout, [p, yap] {
        auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        p->stop();
        yap(w);
    });
    t->start();
    return t;
}
